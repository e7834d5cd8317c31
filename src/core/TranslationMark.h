// Marks a text of core for translation while core stays free of Qt: the
// build names ZENTARILE_TRANSLATE_NOOP an alias of Qt's QT_TRANSLATE_NOOP
// for lupdate (src/lang/CMakeLists.txt), so every text so marked lands in
// the translation file under its context; the code sees the text itself.
//
//   constexpr std::string_view kYear = ZENTARILE_TRANSLATE_NOOP("ChartText", "Год");  // "Год"
#pragma once

#define ZENTARILE_TRANSLATE_NOOP(context, text) text
