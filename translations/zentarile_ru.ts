<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru" sourcelanguage="en">
<context>
    <name>CardFile</name>
    <message>
        <source>The card file is busy: no answer within %1 s. The work goes on in the background, and its outcome will be reported.</source>
        <translation>Картотека занята: нет ответа за %1 с. Работа продолжается в фоне, о её итоге будет сообщено.</translation>
    </message>
    <message>
        <source>The card file is open now.</source>
        <translation>Картотека открыта.</translation>
    </message>
    <message>
        <source>Cannot write to the card file</source>
        <translation>Не удалось записать в картотеку</translation>
    </message>
    <message>
        <source>Cannot save the card</source>
        <translation>Не удалось сохранить карточку</translation>
    </message>
    <message>
        <source>Cannot read the card file</source>
        <translation>Не удалось прочитать картотеку</translation>
    </message>
    <message>
        <source>. Nothing was changed.</source>
        <translation>. Ничего не изменено.</translation>
    </message>
    <message>
        <source>The column %1 holds the chart and cannot be changed</source>
        <translation>Столбец %1 хранит карту и не может быть изменён</translation>
    </message>
    <message>
        <source>This card file has no key column, so its cards can be read and added but not changed</source>
        <translation>В этой картотеке нет ключевого столбца: карточки можно читать и добавлять, но не изменять</translation>
    </message>
    <message>
        <source>Cannot change the card</source>
        <translation>Не удалось изменить карточку</translation>
    </message>
    <message>
        <source>Cannot change the card: it is no longer in the card file</source>
        <translation>Не удалось изменить карточку: её больше нет в картотеке</translation>
    </message>
    <message>
        <source>This card file has no key column, so its cards can be read and added but not deleted</source>
        <translation>В этой картотеке нет ключевого столбца: карточки можно читать и добавлять, но не удалять</translation>
    </message>
    <message>
        <source>Cannot delete the card</source>
        <translation>Не удалось удалить карточку</translation>
    </message>
    <message>
        <source>Cannot delete the card: it is no longer in the card file</source>
        <translation>Не удалось удалить карточку: её больше нет в картотеке</translation>
    </message>
    <message>
        <source>the card file %1 is read-only</source>
        <translation>картотека %1 доступна только для чтения</translation>
    </message>
    <message>
        <source>the card file %1 is busy in another program; try again</source>
        <translation>картотека %1 занята другой программой; попробуйте ещё раз</translation>
    </message>
    <message>
        <source>cannot write the card file %1: %2</source>
        <translation>не удалось записать картотеку %1: %2</translation>
    </message>
    <message>
        <source>%1 is not a card file: %2</source>
        <translation>%1 — не картотека: %2</translation>
    </message>
    <message>
        <source>cannot use the card file %1: %2</source>
        <translation>не удалось использовать картотеку %1: %2</translation>
    </message>
    <message>
        <source>cannot write in the folder %1 of the card file: %2</source>
        <translation>не удалось записать в папку картотеки %1: %2</translation>
    </message>
    <message>
        <source>no right to %1 the table %2</source>
        <translation>нет прав на %1 таблицы %2</translation>
    </message>
    <message>
        <source>read</source>
        <translation>чтение</translation>
    </message>
    <message>
        <source>change</source>
        <translation>изменение</translation>
    </message>
    <message>
        <source>the server&apos;s disk is full (%1)</source>
        <translation>диск сервера заполнен (%1)</translation>
    </message>
    <message>
        <source>the connection to the server was lost</source>
        <translation>связь с сервером потеряна</translation>
    </message>
    <message>
        <source>cannot create the folder %1: %2</source>
        <translation>не удалось создать папку %1: %2</translation>
    </message>
    <message>
        <source>%1 is not a card file: it is a folder</source>
        <translation>%1 — не картотека: это папка</translation>
    </message>
    <message>
        <source>no card file at %1</source>
        <translation>картотеки %1 нет</translation>
    </message>
    <message>
        <source>Cannot create the card file %1: %2</source>
        <translation>Не удалось создать картотеку %1: %2</translation>
    </message>
    <message>
        <source>there is no folder %1</source>
        <translation>нет папки %1</translation>
    </message>
    <message>
        <source>Cannot open the card file %1: the %2 database driver is not installed</source>
        <translation>Не удалось открыть картотеку %1: драйвер базы данных %2 не установлен</translation>
    </message>
    <message>
        <source>Cannot open the card file %1: %2</source>
        <translation>Не удалось открыть картотеку %1: %2</translation>
    </message>
    <message>
        <source>Cannot open the card file %1</source>
        <translation>Не удалось открыть картотеку %1</translation>
    </message>
    <message>
        <source>%1 is not a card file: the file is damaged (%2)</source>
        <translation>%1 — не картотека: файл повреждён (%2)</translation>
    </message>
    <message>
        <source>%1 is not a card file: it holds no table %2</source>
        <translation>%1 — не картотека: в нём нет таблицы %2</translation>
    </message>
    <message>
        <source>no card file in %1: there is no table %2</source>
        <translation>в %1 нет картотеки: нет таблицы %2</translation>
    </message>
    <message>
        <source>%1: cannot create the table %2: %3</source>
        <translation>%1: не удалось создать таблицу %2: %3</translation>
    </message>
    <message>
        <source>the card has no birth date and time saved with it, so its chart cannot be drawn</source>
        <translation>в карточке не сохранены дата и время рождения, поэтому её карту построить нельзя</translation>
    </message>
    <message>
        <source>. Whether the card file took the change is not known: look at it before trying again.</source>
        <translation>. Неизвестно, приняла ли картотека изменение: проверьте её, прежде чем пробовать снова.</translation>
    </message>
    <message>
        <source>The card file has now done what was asked.</source>
        <translation>Картотека выполнила запрошенное.</translation>
    </message>
    <message>
        <source>the card file has no key column, so its cards can be read and added only</source>
        <translation>в картотеке нет ключевого столбца: карточки можно только читать и добавлять</translation>
    </message>
    <message>
        <source>the file %1 is read-only</source>
        <translation>файл %1 только для чтения</translation>
    </message>
    <message>
        <source>the folder %1 is read-only</source>
        <translation>папка %1 только для чтения</translation>
    </message>
    <message>
        <source>no right to change the table %1 on %2</source>
        <translation>нет права изменять таблицу %1 в %2</translation>
    </message>
    <message>
        <source>Cannot save the card: this card file has no column OldStyle to mark its date as old style, and it cannot be added</source>
        <translation>Не удалось сохранить карточку: в картотеке нет столбца OldStyle, чтобы отметить её дату как дату старого стиля, и его нельзя добавить</translation>
    </message>
    <message>
        <source>Cannot check the card file %1</source>
        <translation>Не удалось проверить картотеку %1</translation>
    </message>
    <message>
        <source>Cannot import the cards</source>
        <translation>Не удалось импортировать карточки</translation>
    </message>
    <message>
        <source>the index that finds the cards an import already has</source>
        <translation>индекс, по которому импорт находит уже имеющиеся карточки</translation>
    </message>
    <message>
        <source>the index that sorts by %1</source>
        <translation>индекс для сортировки по %1</translation>
    </message>
    <message>
        <source>the index of the cards saved without a search text</source>
        <translation>индекс карточек, сохранённых без текста для поиска</translation>
    </message>
    <message>
        <source>this card file was made by a newer version of Zentarile; nothing was changed</source>
        <translation>эта картотека создана более новой версией Zentarile; ничего не изменено</translation>
    </message>
    <message>
        <source>; nothing was changed</source>
        <translation>; ничего не изменено</translation>
    </message>
    <message>
        <source>The card file %1 stays as it was for now: %2</source>
        <translation>Картотека %1 пока остаётся как была: %2</translation>
    </message>
    <message>
        <source>The card file %1 stays as it was for now</source>
        <translation>Картотека %1 пока остаётся как была</translation>
    </message>
    <message>
        <source>; it is brought up to date when it is next opened to save cards.</source>
        <translation>; она будет обновлена, когда её в следующий раз откроют для сохранения карточек.</translation>
    </message>
    <message>
        <source>The card file %1 was brought up to date; a copy of it as it was is kept as %2.</source>
        <translation>Картотека %1 обновлена; её прежняя копия сохранена как %2.</translation>
    </message>
    <message>
        <source>this card file was made by a newer version of Zentarile</source>
        <translation>эта картотека создана более новой версией Zentarile</translation>
    </message>
    <message>
        <source>%1: the card file could not run this search.</source>
        <translation>%1: картотека не смогла выполнить этот поиск.</translation>
    </message>
    <message>
        <source>the server cannot give the search its index of trigrams (the extension pg_trgm): a search reads every card</source>
        <translation>сервер не может дать поиску индекс триграмм (расширение pg_trgm): поиск читает все карточки</translation>
    </message>
    <message>
        <source>the card file on %1 is busy (locked by another session)</source>
        <translation>картотека на %1 занята (заблокирована другим сеансом)</translation>
    </message>
    <message>
        <source>the card file on %1 was still working after %2 s, the most that the setting store/statementTimeoutSeconds allows, and the statement was stopped</source>
        <translation>картотека на %1 всё ещё работала через %2 с — дольше, чем позволяет настройка store/statementTimeoutSeconds, — и запрос был остановлен</translation>
    </message>
    <message>
        <source>the card file %1 cannot keep a write-ahead log (%2): while cards are saved, other programs wait to read it</source>
        <translation>картотека %1 не может вести журнал упреждающей записи (%2): пока сохраняются карточки, другие программы ждут, чтобы её прочитать</translation>
    </message>
    <message>
        <source>the card file %1 cannot keep a write-ahead log on this file system: while cards are saved, other programs wait to read it</source>
        <translation>картотека %1 не может вести журнал упреждающей записи в этой файловой системе: пока сохраняются карточки, другие программы ждут, чтобы её прочитать</translation>
    </message>
    <message>
        <source>this SQLite has no full-text index (FTS5): a search reads every card</source>
        <translation>в этой сборке SQLite нет полнотекстового индекса (FTS5): поиск читает все карточки</translation>
    </message>
    <message>
        <source>cannot keep a copy of the card file as %1: %2</source>
        <translation>не удалось сохранить копию картотеки как %1: %2</translation>
    </message>
    <message>
        <source>the full-text index of the search</source>
        <translation>полнотекстовый индекс поиска</translation>
    </message>
    <message>
        <source>the trigger that tells the card file&apos;s windows of others&apos; changes</source>
        <translation>триггер, который сообщает окнам картотеки об изменениях, сделанных другими</translation>
    </message>
    <message>
        <source>a group needs a name that shows</source>
        <translation>у группы должно быть видимое имя</translation>
    </message>
    <message>
        <source>the group name &apos;%1&apos; holds a control character</source>
        <translation>в имени группы «%1» есть управляющий символ</translation>
    </message>
    <message>
        <source>the group name &apos;%1&apos; holds &apos;;&apos;, which parts the names of groups in a file</source>
        <translation>в имени группы «%1» есть «;», которой в файле разделяются имена групп</translation>
    </message>
    <message>
        <source>the group name &apos;%1&apos; begins or ends with a space</source>
        <translation>имя группы «%1» начинается или кончается пробелом</translation>
    </message>
    <message>
        <source>the group name &apos;%1&apos; is longer than %2 characters</source>
        <translation>имя группы «%1» длиннее %2 символов</translation>
    </message>
    <message>
        <source>the index that finds a card&apos;s groups</source>
        <translation>индекс, по которому находятся группы карточки</translation>
    </message>
    <message>
        <source>Cannot save the card: this card file keeps no groups, and the table for them cannot be added</source>
        <translation>Не удалось сохранить карточку: в этой картотеке нет групп, и таблицу для них добавить нельзя</translation>
    </message>
    <message>
        <source>Cannot add the cards to the group</source>
        <translation>Не удалось добавить карточки в группу</translation>
    </message>
    <message>
        <source>Cannot take the cards out of the group</source>
        <translation>Не удалось убрать карточки из группы</translation>
    </message>
    <message>
        <source>Cannot delete the group</source>
        <translation>Не удалось удалить группу</translation>
    </message>
    <message>
        <source>this card file keeps no groups, and the table for them cannot be added</source>
        <translation>в этой картотеке нет групп, и таблицу для них добавить нельзя</translation>
    </message>
    <message>
        <source>%1: there is no card %2 in the card file. Nothing was changed.</source>
        <translation>%1: карточки %2 в картотеке нет. Ничего не изменено.</translation>
    </message>
    <message>
        <source>the trigger that removes a deleted card&apos;s groups</source>
        <translation>триггер, убирающий группы удалённой карточки</translation>
    </message>
    <message>
        <source>the trigger that tells the card file&apos;s windows of others&apos; changes to groups</source>
        <translation>триггер, сообщающий окнам картотеки о чужих изменениях групп</translation>
    </message>
    <message>
        <source>%1: the search was stopped.</source>
        <translation>%1: поиск остановлен.</translation>
    </message>
</context>
<context>
    <name>OutputFile</name>
    <message>
        <source>cannot write &apos;%1&apos;: %2</source>
        <translation>не удалось записать «%1»: %2</translation>
    </message>
    <message>
        <source>the file name is empty</source>
        <translation>имя файла пустое</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>это папка</translation>
    </message>
    <message>
        <source>the file is not open</source>
        <translation>файл не открыт</translation>
    </message>
    <message>
        <source>it is a socket, not a file</source>
        <translation>это сокет, а не файл</translation>
    </message>
    <message>
        <source>the file belongs to another user, and a new one would be yours</source>
        <translation>файл принадлежит другому пользователю, а новый был бы вашим</translation>
    </message>
    <message>
        <source>the file has other names (hard links), which a new file would not keep</source>
        <translation>у файла есть другие имена (жёсткие ссылки), которые новый файл не сохранил бы</translation>
    </message>
</context>
<context>
    <name>SheetFiles</name>
    <message>
        <source>cannot write &apos;%1&apos;: there is no chart to write</source>
        <translation>не удалось записать «%1»: нет карты для записи</translation>
    </message>
    <message>
        <source>the PDF could not be drawn</source>
        <translation>не удалось построить PDF</translation>
    </message>
    <message>
        <source>cannot write &apos;%1&apos;: %2</source>
        <translation>не удалось записать «%1»: %2</translation>
    </message>
    <message>
        <source>cannot print to &apos;%1&apos;</source>
        <translation>не удалось напечатать в «%1»</translation>
    </message>
    <message>
        <source>cannot print on &apos;%1&apos;</source>
        <translation>не удалось напечатать на «%1»</translation>
    </message>
    <message>
        <source>cannot print: no printer is available</source>
        <translation>не удалось напечатать: нет доступного принтера</translation>
    </message>
</context>
</TS>
