#include "gui/PlacePicker.h"

#include <QAbstractItemView>
#include <QCompleter>
#include <QLineEdit>
#include <QScreen>
#include <QStringListModel>
#include <QStyle>
#include <algorithm>

#include "lang/Language.h"
#include "zone/ZoneIds.h"

namespace zentarile::gui {
namespace {

// Between a zone's id and its city and country in the list.
constexpr char16_t kSeparator[] = u" — ";
// The most zones the search shows at once; a longer list is no help.
constexpr std::size_t kMostMatches = 60;

QString language() {
  return lang::languageCode(lang::currentLanguage());
}

QString entryText(const QByteArray& id, const QString& city, const QString& country) {
  QStringList names;
  for (const QString& name : {city, country}) {
    if (!name.isEmpty()) names << name;
  }
  const QString zone = QString::fromLatin1(id);
  if (names.isEmpty()) return zone;
  return zone + QString::fromUtf16(kSeparator) + names.join(QStringLiteral(", "));
}

QString entryText(const zone::ZoneEntry& e) {
  return entryText(e.id, e.city, e.country);
}

}  // namespace

PlacePicker::PlacePicker(QWidget* parent) : QComboBox(parent) {
  setEditable(true);
  setInsertPolicy(QComboBox::NoInsert);
  setMaxVisibleItems(20);
  setFocusPolicy(Qt::StrongFocus);
  addItem(QString());  // no place: the time as typed
  // The search is ours (any name, ё and е alike): the completer shows what it found.
  matches_ = new QStringListModel(this);
  auto* completer = new QCompleter(matches_, this);
  completer->setCompletionMode(QCompleter::UnfilteredPopupCompletion);
  completer->setCaseSensitivity(Qt::CaseInsensitive);
  completer->setMaxVisibleItems(20);
  setCompleter(completer);
  connect(lineEdit(), &QLineEdit::textEdited, this, &PlacePicker::search);
}

void PlacePicker::ensureListed() {
  if (!entries_.empty()) return;
  entries_ = zone::zoneList(language());
  const QString current = currentText();
  blockSignals(true);
  for (const zone::ZoneEntry& e : entries_) addItem(entryText(e), QString::fromLatin1(e.id));
  blockSignals(false);
  setEditText(current);
}

void PlacePicker::showPopup() {
  ensureListed();
  // The whole list is as wide as its widest entry, like the search's.
  QStringList texts;
  for (int i = 0; i < count(); ++i) texts << itemText(i);
  view()->setMinimumWidth(listWidth(view(), texts));
  QComboBox::showPopup();
}

void PlacePicker::focusInEvent(QFocusEvent* event) {
  ensureListed();
  QComboBox::focusInEvent(event);
}

QStringList PlacePicker::matchesOf(const QString& text) {
  ensureListed();
  QStringList texts;
  for (const zone::ZoneEntry& e : zone::findZones(entries_, text)) {
    if (static_cast<std::size_t>(texts.size()) == kMostMatches) break;
    texts << entryText(e);
  }
  return texts;
}

// As wide as the widest of `texts` in `list`, and no narrower than the box,
// within the screen: "America/New_York — Нью-Йорк, Соединенные Штаты" whole.
int PlacePicker::listWidth(const QAbstractItemView* list, const QStringList& texts) const {
  int widest = 0;
  for (const QString& t : texts)
    widest = std::max(widest, list->fontMetrics().horizontalAdvance(t));
  // The frame, the item's margins either side, a scroll bar.
  const int margins = 2 * list->frameWidth() +
                      4 * style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, list) +
                      style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, list) + 8;
  int width = std::max(widest + margins, this->width());
  if (const QScreen* s = screen()) {
    const int room = s->availableGeometry().right() - mapToGlobal(QPoint(0, 0)).x();
    width = std::min(width, std::max(room, this->width()));
  }
  return width;
}

void PlacePicker::search(const QString& text) {
  if (text.trimmed().isEmpty()) return;
  const QStringList found = matchesOf(text);
  matches_->setStringList(found);
  // A least width, which holds however often the box asks for the list again.
  completer()->popup()->setMinimumWidth(listWidth(completer()->popup(), found));
  completer()->complete();
}

QString PlacePicker::zoneId() const {
  const QString text = currentText().trimmed();
  if (text.isEmpty()) return {};
  const int listed = findText(text);
  if (listed > 0) return itemData(listed).toString();
  // Typed, not picked: an id, perhaps with its names after it...
  const QString id = text.section(QString::fromUtf16(kSeparator), 0, 0).trimmed();
  if (const auto known = zone::canonicalZoneId(id)) return QString::fromLatin1(*known);
  // ... or a name that finds one zone alone ("Москва").
  if (!entries_.empty()) {
    const std::vector<zone::ZoneEntry> found = zone::findZones(entries_, text);
    if (found.size() == 1) return QString::fromLatin1(found.front().id);
  }
  return id;
}

void PlacePicker::setZoneId(const QString& zoneId) {
  if (zoneId.isEmpty()) return setCurrentIndex(0);
  const int listed = findData(zoneId);
  if (listed > 0) return setCurrentIndex(listed);
  // Not listed yet, or a zone of the database's old names (Europe/Kiev).
  const QByteArray id = zoneId.toLatin1();
  setEditText(entryText(id, zone::cityName(id, language()), zone::countryName(id, language())));
}

}  // namespace zentarile::gui
