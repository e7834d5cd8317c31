<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ru">
<context>
    <name>CardColumn</name>
    <message>
        <source>Имя</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Фамилия</source>
        <translation>Family name</translation>
    </message>
    <message>
        <source>Владелец</source>
        <translation>Owner</translation>
    </message>
    <message>
        <source>Комментарий</source>
        <translation>Comment</translation>
    </message>
    <message>
        <source>Дата рождения</source>
        <translation>Birth date</translation>
    </message>
    <message>
        <source>Время</source>
        <translation>Time</translation>
    </message>
    <message>
        <source>Место рождения</source>
        <translation>Place of birth</translation>
    </message>
    <message>
        <source>Ст. ст.</source>
        <translation>O.S.</translation>
    </message>
</context>
<context>
    <name>CardSearchBox</name>
    <message>
        <source>Имя, фамилия, знак, роль…</source>
        <translation>Name, family name, sign, role…</translation>
    </message>
    <message>
        <source>&amp;Поиск:</source>
        <translation>&amp;Search:</translation>
    </message>
    <message>
        <source>Очистить поиск</source>
        <translation>Clear the search</translation>
    </message>
</context>
<context>
    <name>CardUndo</name>
    <message>
        <source>изменение карты</source>
        <translation>card change</translation>
    </message>
    <message>
        <source>удаление карты</source>
        <translation>card deletion</translation>
    </message>
</context>
<context>
    <name>ChartSheet</name>
    <message>
        <source>Ваши роли в социуме</source>
        <translation>Your social roles</translation>
    </message>
    <message>
        <source>Ваши личностные роли</source>
        <translation>Your personal roles</translation>
    </message>
    <message>
        <source>Вирантная карта</source>
        <translation>Virant chart</translation>
    </message>
    <message>
        <source>Дата рождения: %1    Время рождения: %2</source>
        <translation>Birth date: %1    Birth time: %2</translation>
    </message>
    <message>
        <source>Стрелка роли ведёт от первого знака пары ко второму.</source>
        <translation>A role&apos;s arrow leads from the first sign of its pair to the second.</translation>
    </message>
    <message>
        <source>%1 (введено %2)</source>
        <translation>%1 (entered %2)</translation>
    </message>
    <message>
        <source>Место рождения: %1</source>
        <translation>Place of birth: %1</translation>
    </message>
</context>
<context>
    <name>ChartText</name>
    <message>
        <source>Крыса</source>
        <translation>Rat</translation>
    </message>
    <message>
        <source>Бык</source>
        <translation>Ox</translation>
    </message>
    <message>
        <source>Тигр</source>
        <translation>Tiger</translation>
    </message>
    <message>
        <source>Кот</source>
        <translation>Cat</translation>
    </message>
    <message>
        <source>Дракон</source>
        <translation>Dragon</translation>
    </message>
    <message>
        <source>Змея</source>
        <translation>Snake</translation>
    </message>
    <message>
        <source>Лошадь</source>
        <translation>Horse</translation>
    </message>
    <message>
        <source>Коза</source>
        <translation>Goat</translation>
    </message>
    <message>
        <source>Обезъяна</source>
        <translation>Monkey</translation>
    </message>
    <message>
        <source>Петух</source>
        <translation>Rooster</translation>
    </message>
    <message>
        <source>Собака</source>
        <translation>Dog</translation>
    </message>
    <message>
        <source>Кабан</source>
        <translation>Boar</translation>
    </message>
    <message>
        <source>изъят</source>
        <translation>removed</translation>
    </message>
    <message>
        <source>Не определен</source>
        <translation>Undetermined</translation>
    </message>
    <message>
        <source>Не определено</source>
        <translation>Undetermined</translation>
    </message>
    <message>
        <source>Козерог</source>
        <translation>Capricorn</translation>
    </message>
    <message>
        <source>Водолей</source>
        <translation>Aquarius</translation>
    </message>
    <message>
        <source>Рыбы</source>
        <translation>Pisces</translation>
    </message>
    <message>
        <source>Овен</source>
        <translation>Aries</translation>
    </message>
    <message>
        <source>Телец</source>
        <translation>Taurus</translation>
    </message>
    <message>
        <source>Близнецы</source>
        <translation>Gemini</translation>
    </message>
    <message>
        <source>Рак</source>
        <translation>Cancer</translation>
    </message>
    <message>
        <source>Лев</source>
        <translation>Leo</translation>
    </message>
    <message>
        <source>Дева</source>
        <translation>Virgo</translation>
    </message>
    <message>
        <source>Весы</source>
        <translation>Libra</translation>
    </message>
    <message>
        <source>Скорпион</source>
        <translation>Scorpio</translation>
    </message>
    <message>
        <source>Стрелец</source>
        <translation>Sagittarius</translation>
    </message>
    <message>
        <source>КОРОЛЬ</source>
        <translation>KING</translation>
    </message>
    <message>
        <source>Шут+</source>
        <translation>Jester+</translation>
    </message>
    <message>
        <source>Шут-</source>
        <translation>Jester-</translation>
    </message>
    <message>
        <source>Рыцарь+</source>
        <translation>Knight+</translation>
    </message>
    <message>
        <source>Рыцарь-</source>
        <translation>Knight-</translation>
    </message>
    <message>
        <source>Аристократ+</source>
        <translation>Aristocrat+</translation>
    </message>
    <message>
        <source>Аристократ-</source>
        <translation>Aristocrat-</translation>
    </message>
    <message>
        <source>Профессор+4</source>
        <translation>Professor+4</translation>
    </message>
    <message>
        <source>Профессор-4</source>
        <translation>Professor-4</translation>
    </message>
    <message>
        <source>Профессор+</source>
        <translation>Professor+</translation>
    </message>
    <message>
        <source>Профессор-</source>
        <translation>Professor-</translation>
    </message>
    <message>
        <source>Вождь+5</source>
        <translation>Chief+5</translation>
    </message>
    <message>
        <source>Вождь-5</source>
        <translation>Chief-5</translation>
    </message>
    <message>
        <source>Вождь+</source>
        <translation>Chief+</translation>
    </message>
    <message>
        <source>Вождь-</source>
        <translation>Chief-</translation>
    </message>
    <message>
        <source>Ферзь</source>
        <translation>Queen</translation>
    </message>
    <message>
        <source>Вектор</source>
        <translation>Vector</translation>
    </message>
    <message>
        <source>Вн.Вектор</source>
        <translation>Inner Vector</translation>
    </message>
    <message>
        <source>День :</source>
        <translation>Day:</translation>
    </message>
    <message>
        <source>День</source>
        <translation>Day</translation>
    </message>
    <message>
        <source>Год </source>
        <translation>Year</translation>
    </message>
    <message>
        <source>Год</source>
        <translation>Year</translation>
    </message>
    <message>
        <source>Зодиак</source>
        <translation>Zodiac</translation>
    </message>
    <message>
        <source>Месяц </source>
        <translation>Month</translation>
    </message>
    <message>
        <source>Месяц</source>
        <translation>Month</translation>
    </message>
    <message>
        <source>Час</source>
        <translation>Hour</translation>
    </message>
    <message>
        <source>Аверс</source>
        <translation>Obverse</translation>
    </message>
    <message>
        <source>Реверс</source>
        <translation>Reverse</translation>
    </message>
    <message>
        <source>Cтрес-реактивность</source>
        <translation>Stress reactivity</translation>
    </message>
    <message>
        <source>Позиционирование</source>
        <translation>Positioning</translation>
    </message>
    <message>
        <source>Синхрон</source>
        <translation>Synchrony</translation>
    </message>
    <message>
        <source>Акцепт</source>
        <translation>Acceptance</translation>
    </message>
    <message>
        <source>Дата рождения</source>
        <translation>Birth date</translation>
    </message>
    <message>
        <source>Время</source>
        <translation>Time</translation>
    </message>
    <message>
        <source>Часовой пояс</source>
        <translation>Time zone</translation>
    </message>
    <message>
        <source>Летнее время</source>
        <translation>Summer time</translation>
    </message>
    <message>
        <source>нет</source>
        <translation>none</translation>
    </message>
    <message>
        <source>Расчёт по</source>
        <translation>Computed for</translation>
    </message>
    <message>
        <source>Новый стиль</source>
        <translation>New style</translation>
    </message>
</context>
<context>
    <name>ComparisonSheet</name>
    <message>
        <source>Вирантная карта: сравнение</source>
        <translation>Virant chart: comparison</translation>
    </message>
    <message>
        <source>Стрелка ведёт от знака A к знаку B; под ней — отношение B к A.</source>
        <translation>The arrow leads from A&apos;s sign to B&apos;s; below it, B&apos;s relation to A.</translation>
    </message>
</context>
<context>
    <name>ErrorDisplay</name>
    <message>
        <source>Да</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>Нет</source>
        <translation>No</translation>
    </message>
</context>
<context>
    <name>Explanation</name>
    <message>
        <source>Дата рождения %1, время %2</source>
        <translation>Birth date %1, time %2</translation>
    </message>
    <message>
        <source>Значение даты: %1 (дней от 30.12.1899; до неё — отрицательное).</source>
        <translation>Date value: %1 (days from 30.12.1899; negative before it).</translation>
    </message>
    <message>
        <source>%1 «%2»</source>
        <translation>%1 &quot;%2&quot;</translation>
    </message>
    <message>
        <source>«%1» (знак %2)</source>
        <translation>&quot;%1&quot; (sign %2)</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>От опорной даты 06.08.2008 (знак 9 «%1») назад: %2 дн.</source>
        <translation>Back from the reference date 06.08.2008 (sign 9 &quot;%1&quot;): %2 days.</translation>
    </message>
    <message>
        <source>От опорной даты 06.08.2008 (знак 9 «%1») вперёд: %2 дн.</source>
        <translation>On from the reference date 06.08.2008 (sign 9 &quot;%1&quot;): %2 days.</translation>
    </message>
    <message>
        <source>Юлианская поправка (дата до 21.10.1582): +1 дн. за каждое 28 февраля века, високосного у Юлия, но не у Григория, лежащее после даты: %1 — +%2.</source>
        <translation>Julian correction (a date before 21.10.1582): +1 day for each 28 February after the date in a century year that is leap in the Julian calendar but not in the Gregorian: %1 — +%2.</translation>
    </message>
    <message>
        <source>Юлианская поправка (дата до 21.10.1582): все 28 февраля таких веков (100–1500) уже позади: +0.</source>
        <translation>Julian correction (a date before 21.10.1582): every 28 February of those century years (100–1500) lies behind it: +0.</translation>
    </message>
    <message>
        <source>Дата раньше 21.10.1582 (смена календаря): −10 дн.</source>
        <translation>Date before 21.10.1582 (the calendar change): −10 days.</translation>
    </message>
    <message>
        <source>Итого %1 дн.; остаток от деления на 12: %2.</source>
        <translation>In all %1 days; remainder after dividing by 12: %2.</translation>
    </message>
    <message>
        <source>Назад от опорной даты: знак = ((%1 + 8) mod 12) + 1 = %2.</source>
        <translation>Back from the reference date: sign = ((%1 + 8) mod 12) + 1 = %2.</translation>
    </message>
    <message>
        <source>Вперёд от опорной даты: знак = ((8 − %1) mod 12) + 1 = %2.</source>
        <translation>On from the reference date: sign = ((8 − %1) mod 12) + 1 = %2.</translation>
    </message>
    <message>
        <source>22.10.1582–31.10.1582 — дни, изъятые сменой календаря: вместо имени «%1»; номер %2 идёт в роли.</source>
        <translation>22.10.1582–31.10.1582 are the days the calendar change removed: &quot;%1&quot; instead of a name; number %2 goes into the roles.</translation>
    </message>
    <message>
        <source>Место года в двенадцатилетнем цикле от 2008: (%1 − 2008) mod 12 = %2 → знак %3.</source>
        <translation>The year&apos;s place in the twelve-year cycle from 2008: (%1 − 2008) mod 12 = %2 → sign %3.</translation>
    </message>
    <message>
        <source>Январское правило: в этом году дни января до %1-го — знак прошлого года; %2 &lt; %1 → знак %3.</source>
        <translation>January rule: this year, January days before day %1 have the sign of the year before; %2 &lt; %1 → sign %3.</translation>
    </message>
    <message>
        <source>Январское правило: в этом году дни января до %1-го — знак прошлого года; %2-е уже не раньше — знак года остаётся.</source>
        <translation>January rule: this year, January days before day %1 have the sign of the year before; day %2 is not before it — the year&apos;s sign stays.</translation>
    </message>
    <message>
        <source>Январского правила в этом году нет (оно есть только у нечётных лет).</source>
        <translation>No January rule this year (only odd years have one).</translation>
    </message>
    <message>
        <source>%1: «%2»; %3: %4</source>
        <translation>%1: &quot;%2&quot;; %3: %4</translation>
    </message>
    <message>
        <source>Месяц %1 делится на %2-е число; день %3 раньше → «%4», знак месяца %5.</source>
        <translation>Month %1 divides on day %2; day %3 is before it → &quot;%4&quot;, month sign %5.</translation>
    </message>
    <message>
        <source>Месяц %1 делится на %2-е число; день %3 — это число или позже → «%4», знак месяца %5.</source>
        <translation>Month %1 divides on day %2; day %3 is that day or later → &quot;%4&quot;, month sign %5.</translation>
    </message>
    <message>
        <source>Время %1 лежит строго между %2:00 и %3:00 → знак %4.</source>
        <translation>Time %1 lies strictly between %2:00 and %3:00 → sign %4.</translation>
    </message>
    <message>
        <source>Время 00:00 значит «время не указано» → час не определен.</source>
        <translation>Time 00:00 means &quot;no time given&quot; → the hour is undetermined.</translation>
    </message>
    <message>
        <source>Время %1 — ровно граница полос %2–%3 и %3–%4, а границы в полосы не входят → час не определен.</source>
        <translation>Time %1 is exactly the boundary of the bands %2–%3 and %3–%4, and boundaries belong to no band → the hour is undetermined.</translation>
    </message>
    <message>
        <source>Знаки: %1 %2 и %3 %4; разность %5 − %6 = %7.</source>
        <translation>Signs: %1 %2 and %3 %4; difference %5 − %6 = %7.</translation>
    </message>
    <message>
        <source>Таблица разностей, строка %1 → «%2».</source>
        <translation>Difference table, row %1 → &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>Таблица разностей, строка %1, дала бы «%2», но пара (%3, %4) — строка %5 таблицы пар → «%6».</source>
        <translation>Difference table, row %1, would give &quot;%2&quot;, but the pair (%3, %4) is row %5 of the pair table → &quot;%6&quot;.</translation>
    </message>
    <message>
        <source>Час не определен → «%1».</source>
        <translation>Hour undetermined → &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>дня</source>
        <translation>day</translation>
    </message>
    <message>
        <source>года</source>
        <translation>year</translation>
    </message>
    <message>
        <source>месяца</source>
        <translation>month</translation>
    </message>
    <message>
        <source>часа</source>
        <translation>hour</translation>
    </message>
    <message>
        <source>Время %1 — ровно граница полос 22–24 и 0–2 (время указано, а не пропущено), а границы в полосы не входят → час не определен.</source>
        <translation>Time %1 is exactly the boundary of the bands 22–24 and 0–2 (a time given, not left out), and boundaries belong to no band → the hour is undetermined.</translation>
    </message>
    <message>
        <source>Летнее время: %1 (%2); расчёт по %3</source>
        <translation>Summer time: %1 (%2); computed for %3</translation>
    </message>
    <message>
        <source>Часы в %1 в это время шли по летнему времени, на %2 впереди солнечного; карта считается по %3.</source>
        <translation>Clocks in %1 were on summer time then, %2 ahead of the sun; the chart is computed for %3.</translation>
    </message>
    <message>
        <source>Летнее время: %1, расчёт по %2</source>
        <translation>Summer time: %1, computed for %2</translation>
    </message>
    <message>
        <source>%1 ч</source>
        <translation>%1 h</translation>
    </message>
    <message>
        <source>%1 мин</source>
        <translation>%1 min</translation>
    </message>
    <message>
        <source>время не указано</source>
        <translation>time not given</translation>
    </message>
    <message>
        <source>%1: %2 (введено %3)</source>
        <translation>%1: %2 (entered %3)</translation>
    </message>
    <message>
        <source>За минуту до границы часа</source>
        <translation>A minute before the hour boundary</translation>
    </message>
    <message>
        <source>Через минуту после границы часа</source>
        <translation>A minute after the hour boundary</translation>
    </message>
    <message>
        <source>Второй раз, когда часы показали это время</source>
        <translation>The second time the clocks showed this time</translation>
    </message>
    <message>
        <source>Введённое время лежит у границы полос часа; эта карта — по другую её сторону или по эту, чтобы показать оба ответа.</source>
        <translation>The time entered lies near a boundary of the hour bands; this chart is on one side of it, to show both answers.</translation>
    </message>
    <message>
        <source>Часы в месте рождения перевели назад, и введённое время было дважды; эта карта — второго раза, по зимнему времени.</source>
        <translation>The clocks at the place of birth were turned back, and the time entered occurred twice; this chart is of the second time, on winter time.</translation>
    </message>
    <message>
        <source>Старый стиль: %1 ст. ст. = %2 (+%3 дн.)</source>
        <translation>Old style: %1 O.S. = %2 (+%3 days)</translation>
    </message>
    <message>
        <source>Дата дана по старому стилю — юлианскому календарю, которым Россия считала дни до 31.01.1918; карта считается по новому стилю, григорианскому.</source>
        <translation>The date is given in the old style, the Julian calendar Russia counted its days by until 31.01.1918; the chart is computed in the new style, the Gregorian calendar.</translation>
    </message>
    <message>
        <source>Новый стиль в это время впереди на %1 дн.: к 10 дням 1582 года прибавляется по дню за каждое 29 февраля, которое есть у старого стиля, но не у нового (1700, 1800, 1900), прошедшее до даты; карта считается по %2.</source>
        <translation>At that time the new style is %1 days ahead: to the 10 days of 1582 one day is added for each 29 February the old style has and the new one lacks (1700, 1800, 1900) that passed before the date; the chart is computed for %2.</translation>
    </message>
    <message>
        <source>ст. ст.</source>
        <translation>O.S.</translation>
    </message>
    <message>
        <source>%1 ст. ст. = %2</source>
        <translation>%1 O.S. = %2</translation>
    </message>
    <message>
        <source>Дата дана по старому стилю — юлианскому календарю. Даты до 21.10.1582 карта и сама читает по юлианскому календарю (поправки — у знака дня): дата берётся как есть, без пересчёта, иначе её перевели бы в новый стиль дважды.</source>
        <translation>The date is given in the old style, the Julian calendar. The chart itself reads dates before 21.10.1582 in the Julian calendar (the corrections are under the day sign): the date is taken as it stands, not converted, or it would be moved to the new style twice.</translation>
    </message>
    <message>
        <source>Без отметки %1 — один из дней 22.10–31.10.1582, которые карта зовёт «%2»; здесь это настоящий день, следующий за 20.10.1582 ст. ст., и знак дня назван.</source>
        <translation>Unmarked, %1 is one of the days 22.10–31.10.1582 the chart calls &quot;%2&quot;; here it is a real day, the one after 20.10.1582 O.S., and the day sign is named.</translation>
    </message>
</context>
<context>
    <name>GroupSheet</name>
    <message>
        <source>A → B: %1</source>
        <translation>A → B: %1</translation>
    </message>
    <message>
        <source>Участники</source>
        <translation>Members</translation>
    </message>
    <message>
        <source>№</source>
        <translation>No.</translation>
    </message>
    <message>
        <source>Имя</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Дата и время рождения</source>
        <translation>Birth date and time</translation>
    </message>
    <message>
        <source>строка → столбец</source>
        <translation>row → column</translation>
    </message>
    <message>
        <source>Вирантная карта: группа</source>
        <translation>Virant chart: group</translation>
    </message>
</context>
<context>
    <name>SheetDialogs</name>
    <message>
        <source>Экспорт</source>
        <translation>Export</translation>
    </message>
    <message>
        <source>Печать</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>Лист сохраняется только как PDF или PNG, не как «%1». Сохранить его в «%2»?</source>
        <translation>The sheet is saved only as PDF or PNG, not as &quot;%1&quot;. Save it as &quot;%2&quot;?</translation>
    </message>
    <message>
        <source>Листы сохраняются только как PDF, не как «%1». Сохранить их в «%2»?</source>
        <translation>The sheets are saved only as PDF, not as &quot;%1&quot;. Save them as &quot;%2&quot;?</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>Программа не смогла запуститься из-за непредвиденной ошибки</source>
        <translation>The program could not start because of an unexpected error</translation>
    </message>
</context>
<context>
    <name>zentarile::gui::CardChoiceDialog</name>
    <message>
        <source>Выбрать</source>
        <translation>Choose</translation>
    </message>
    <message>
        <source>Отмена</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Карты</source>
        <translation>Cards</translation>
    </message>
</context>
<context>
    <name>zentarile::gui::CardFileSession</name>
    <message>
        <source>Сохранение в картотеку…</source>
        <translation>Saving to the card file…</translation>
    </message>
    <message>
        <source>Не сохранено</source>
        <translation>Not saved</translation>
    </message>
    <message>
        <source>Эта карта открыта из картотеки. Обновить её карточку?
«Нет» сохранит новую карточку.</source>
        <translation>This chart was opened from the card file. Update its card?
“No” saves a new card.</translation>
    </message>
    <message>
        <source>Эта карта открыта из картотеки: «%1». Обновить её карточку?
«Нет» сохранит новую карточку.</source>
        <translation>This chart was opened from the card file: “%1”. Update its card?
“No” saves a new card.</translation>
    </message>
    <message>
        <source>Карточка обновлена в картотеке</source>
        <translation>The card was updated in the card file</translation>
    </message>
    <message>
        <source>Сохранение ещё идёт…</source>
        <translation>Still saving…</translation>
    </message>
    <message>
        <source>Сохранено в картотеку</source>
        <translation>Saved to the card file</translation>
    </message>
    <message>
        <source>Карточка сохранена в картотеку: картотека ответила с опозданием</source>
        <translation>The card was saved to the card file: the card file answered late</translation>
    </message>
    <message>
        <source>Карточка обновлена в картотеке: картотека ответила с опозданием</source>
        <translation>The card was updated in the card file: the card file answered late</translation>
    </message>
</context>
<context>
    <name>zentarile::gui::CardFileWindow</name>
    <message>
        <source>Картотека</source>
        <translation>Card file</translation>
    </message>
    <message>
        <source>&amp;Открыть</source>
        <translation>&amp;Open</translation>
    </message>
    <message>
        <source>&amp;Удалить</source>
        <translation>&amp;Delete</translation>
    </message>
    <message>
        <source>&amp;Экспорт в CSV…</source>
        <translation>E&amp;xport to CSV…</translation>
    </message>
    <message>
        <source>Печать</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>Экспорт в PDF/PNG…</source>
        <translation>Export to PDF/PNG…</translation>
    </message>
    <message>
        <source>без имени</source>
        <translation>without a name</translation>
    </message>
    <message>
        <source>Удалить карту «%1» из картотеки?</source>
        <translation>Delete the card “%1” from the card file?</translation>
    </message>
    <message>
        <source>Экспорт в CSV</source>
        <translation>Export to CSV</translation>
    </message>
    <message>
        <source>Карт: %1 из %2</source>
        <translation>Cards: %1 of %2</translation>
    </message>
    <message>
        <source>Карта (только чтение)</source>
        <translation>Card (read only)</translation>
    </message>
    <message>
        <source>Карта сохранена без даты рождения и показана как есть.</source>
        <translation>The card was saved without a birth date and is shown as it is.</translation>
    </message>
    <message>
        <source>Отношения выбранной карты ко всем остальным</source>
        <translation>The relations of the selected card to every other</translation>
    </message>
    <message>
        <source>&amp;Сравнить</source>
        <translation>&amp;Compare</translation>
    </message>
    <message>
        <source>Сравнить две выбранные карты (Ctrl+R)</source>
        <translation>Compare the two selected cards (Ctrl+R)</translation>
    </message>
    <message>
        <source>З&amp;нак:</source>
        <translation>Si&amp;gn:</translation>
    </message>
    <message>
        <source>Скрыть</source>
        <translation>Hide</translation>
    </message>
    <message>
        <source>Убрать столбцы отношений</source>
        <translation>Remove the relation columns</translation>
    </message>
    <message>
        <source>A: %1, %2</source>
        <translation>A: %1, %2</translation>
    </message>
    <message>
        <source>Введённый текст «%1» скопирован в буфер обмена.</source>
        <translation>The text you typed, “%1”, has been copied to the clipboard.</translation>
    </message>
    <message>
        <source>О&amp;тношения</source>
        <translation>&amp;Relations</translation>
    </message>
    <message>
        <source>Карты</source>
        <translation>Cards</translation>
    </message>
    <message>
        <source>П&amp;равка</source>
        <translation>&amp;Edit</translation>
    </message>
    <message>
        <source>&amp;Отменить</source>
        <translation>&amp;Undo</translation>
    </message>
    <message>
        <source>&amp;Повторить</source>
        <translation>&amp;Redo</translation>
    </message>
    <message>
        <source>&amp;Изменить ячейку</source>
        <translation>Edit &amp;cell</translation>
    </message>
    <message>
        <source>&amp;Найти</source>
        <translation>&amp;Find</translation>
    </message>
    <message>
        <source>Картотека открыта только для чтения.</source>
        <translation>The card file is open read-only.</translation>
    </message>
    <message>
        <source>Картотека открыта только для чтения: %1.</source>
        <translation>The card file is open read-only: %1.</translation>
    </message>
    <message>
        <source>Чтение картотеки…</source>
        <translation>Reading the card file…</translation>
    </message>
    <message>
        <source> (ищутся первые %1 слов, остальные %2 не учтены)</source>
        <translation> (the first %1 words are searched; %2 more are left out)</translation>
    </message>
    <message>
        <source>Картотека открыта только для чтения: карты в ней не изменяются.</source>
        <translation>The card file is open read-only: its cards cannot be changed.</translation>
    </message>
    <message>
        <source>Владельца отмечают щелчком по флажку.</source>
        <translation>The owner is marked by clicking the check box.</translation>
    </message>
    <message>
        <source>«%1» не изменяется: изменяются имя, фамилия и комментарий.</source>
        <translation>&quot;%1&quot; cannot be changed: the name, family name and comment can.</translation>
    </message>
    <message>
        <source>Карт: более %1 из %2</source>
        <translation>Cards: more than %1 of %2</translation>
    </message>
</context>
<context>
    <name>zentarile::gui::CardTableModel</name>
    <message>
        <source>да</source>
        <translation>yes</translation>
    </message>
    <message>
        <source>%1: A → карта</source>
        <translation>%1: A → card</translation>
    </message>
    <message>
        <source>%1: карта → A</source>
        <translation>%1: card → A</translation>
    </message>
    <message>
        <source>Отношение выбранной карты (A) к этой карте</source>
        <translation>The relation of the chosen card (A) to this card</translation>
    </message>
    <message>
        <source>Отношение этой карты к выбранной карте (A)</source>
        <translation>The relation of this card to the chosen card (A)</translation>
    </message>
    <message>
        <source>ст. ст.</source>
        <translation>O.S.</translation>
    </message>
</context>
<context>
    <name>zentarile::gui::ComparisonWindow</name>
    <message>
        <source>Вирантная карта: сравнение</source>
        <translation>Virant chart: comparison</translation>
    </message>
    <message>
        <source>Печать</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>Напечатать лист сравнения</source>
        <translation>Print the comparison sheet</translation>
    </message>
    <message>
        <source>Экспорт</source>
        <translation>Export</translation>
    </message>
    <message>
        <source>Сохранить лист сравнения в файл PDF или PNG</source>
        <translation>Save the comparison sheet as a PDF or PNG file</translation>
    </message>
    <message>
        <source>Сравнение</source>
        <translation>Comparison</translation>
    </message>
</context>
<context>
    <name>zentarile::gui::ExplanationWindow</name>
    <message>
        <source>Как получено — Вирантная карта</source>
        <translation>How it was reached — Virant chart</translation>
    </message>
    <message>
        <source>Как получен каждый результат</source>
        <translation>How each result was reached</translation>
    </message>
</context>
<context>
    <name>zentarile::gui::HelpWindow</name>
    <message>
        <source>&lt;h3&gt;Ввод данных рождения&lt;/h3&gt;&lt;p&gt;&lt;b&gt;Дата рождения&lt;/b&gt; — день, месяц и год в виде ДД.ММ.ГГГГ, например 06.08.2008. Годы от 1 до 9999; для дат до 1582 года учитывается разница между юлианским и григорианским календарями.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Время&lt;/b&gt; — часы и минуты в виде ЧЧ:ММ. Ввод не обязателен: при 00:00 знак часа не определяется, и три роли, зависящие от часа, показываются как «Не определен».&lt;/p&gt;&lt;p&gt;&lt;b&gt;Часы по СГ&lt;/b&gt; — сутки делятся на двенадцать двухчасовых промежутков, каждому соответствует свой знак (список справа). Время ровно на границе промежутков (чётный целый час, например 14:00) знак часа не определяет: прибавьте или отнимите минуту и сравните оба результата.&lt;/p&gt;&lt;p&gt;Незаполненные позиции показываются знаком «_». Клавиша Esc отменяет изменения в поле. Кнопка «Ввод» рассчитывает карту и открывает окно с результатом.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;Entering the birth data&lt;/h3&gt;&lt;p&gt;&lt;b&gt;Birth date&lt;/b&gt;: day, month and year as DD.MM.YYYY, for example 06.08.2008. Years from 1 to 9999; for dates before 1582 the difference between the Julian and the Gregorian calendar is taken into account.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Time&lt;/b&gt;: hours and minutes as HH:MM. It may be left out: at 00:00 the hour sign is not determined, and the three roles that depend on the hour are shown as “Undetermined”.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Hours (SG)&lt;/b&gt;: the day is divided into twelve two-hour bands, each with its own sign (the list on the right). A time exactly on the boundary of two bands (an even whole hour, for example 14:00) determines no hour sign: add or subtract a minute and compare both results.&lt;/p&gt;&lt;p&gt;Positions not yet filled in show as “_”. The Esc key undoes the changes in a field. The button “Enter” computes the chart and opens the window with the result.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Справка — Вирантная карта</source>
        <translation>Help — Virant chart</translation>
    </message>
</context>
<context>
    <name>zentarile::gui::MaskedEdit</name>
    <message>
        <source>Копировать</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>Вставить</source>
        <translation>Paste</translation>
    </message>
    <message>
        <source>Выделить всё</source>
        <translation>Select all</translation>
    </message>
    <message>
        <source>«%1» не вставлено: нужна целая дата, например 06.08.2008</source>
        <translation>“%1” was not pasted: a whole date is needed, for example 06.08.2008</translation>
    </message>
    <message>
        <source>«%1» не вставлено: нужно время, например 12:30</source>
        <translation>“%1” was not pasted: a time is needed, for example 12:30</translation>
    </message>
    <message>
        <source>Invalid input value.  Use escape key to abandon changes</source>
        <translation>Invalid input value.  Use escape key to abandon changes</translation>
    </message>
</context>
<context>
    <name>zentarile::gui::NearBoundaryPanel</name>
    <message>
        <source>Рядом с границей часа</source>
        <translation>Near an hour boundary</translation>
    </message>
    <message>
        <source>Время рождения на границе часа или рядом с ней: карты за минуту до границы и через минуту после. Щелчок показывает карту, второй щелчок возвращает введённую.</source>
        <translation>The birth time is on an hour boundary or near one: the charts a minute before the boundary and a minute after it. A click shows a chart; a second click goes back to the one entered.</translation>
    </message>
    <message>
        <source>Как введено</source>
        <translation>As entered</translation>
    </message>
    <message>
        <source>Показать карту введённых даты и времени</source>
        <translation>Show the chart of the date and time entered</translation>
    </message>
    <message>
        <source>Показать эту карту; второй щелчок возвращает введённую</source>
        <translation>Show this chart; a second click goes back to the one entered</translation>
    </message>
</context>
<context>
    <name>zentarile::gui::TForm1</name>
    <message>
        <source>Петух            6-8 </source>
        <translation>Rooster          6-8</translation>
    </message>
    <message>
        <source>Обезъяна   8-10 </source>
        <translation>Monkey           8-10</translation>
    </message>
    <message>
        <source>Коза              10-12</source>
        <translation>Goat             10-12</translation>
    </message>
    <message>
        <source>Лошадь       12-14</source>
        <translation>Horse            12-14</translation>
    </message>
    <message>
        <source>Змея             14-16</source>
        <translation>Snake            14-16</translation>
    </message>
    <message>
        <source>Дракон        16-18</source>
        <translation>Dragon           16-18</translation>
    </message>
    <message>
        <source>Кот                18-20   </source>
        <translation>Cat              18-20</translation>
    </message>
    <message>
        <source>Тигр             20-22 </source>
        <translation>Tiger            20-22</translation>
    </message>
    <message>
        <source>Бык                22-24</source>
        <translation>Ox               22-24</translation>
    </message>
    <message>
        <source>Крыса            0-2  </source>
        <translation>Rat              0-2</translation>
    </message>
    <message>
        <source>Кабан            2-4</source>
        <translation>Boar             2-4</translation>
    </message>
    <message>
        <source>Собака        4-6</source>
        <translation>Dog              4-6</translation>
    </message>
    <message>
        <source>О времени в СГ.</source>
        <translation>About the time in the SG.</translation>
    </message>
    <message>
        <source>1.Если Вы  родились после введения летнего </source>
        <translation>1. If you were born after summer time </translation>
    </message>
    <message>
        <source>времени - отнимите</source>
        <translation>was introduced, subtract</translation>
    </message>
    <message>
        <source> один час из летнего времени, при этом </source>
        <translation> one hour from the summer time; the </translation>
    </message>
    <message>
        <source>поясное время в СГ не </source>
        <translation>time zone is not taken into account </translation>
    </message>
    <message>
        <source>учитывается.</source>
        <translation>in the SG.</translation>
    </message>
    <message>
        <source>2.Если Вы родились на границе ЧАСА по СГ,</source>
        <translation>2. If you were born on the boundary of an HOUR in the SG</translation>
    </message>
    <message>
        <source>(два астрономических часа), </source>
        <translation>(two astronomical hours), </translation>
    </message>
    <message>
        <source>добавьте или отнимите несколько минут, </source>
        <translation>add or subtract a few minutes </translation>
    </message>
    <message>
        <source>чтобы избежать попадения на стык двух </source>
        <translation>so as not to land on the joint of two </translation>
    </message>
    <message>
        <source>временных промежутков, </source>
        <translation>time bands: </translation>
    </message>
    <message>
        <source>запустите подсчет два раза, один раз - за </source>
        <translation>run the calculation twice, once for </translation>
    </message>
    <message>
        <source>минуту до границы, </source>
        <translation>a minute before the boundary, </translation>
    </message>
    <message>
        <source>второй раз - через минуту после.</source>
        <translation>once for a minute after it.</translation>
    </message>
    <message>
        <source>Сравните результаты, определите, какой из </source>
        <translation>Compare the results and decide which of </translation>
    </message>
    <message>
        <source>них  Вам присущ.</source>
        <translation>them is yours.</translation>
    </message>
    <message>
        <source>Вирантная карта</source>
        <translation>Virant chart</translation>
    </message>
    <message>
        <source>Заполняется для новых пользователей</source>
        <translation>Filled in for new users</translation>
    </message>
    <message>
        <source>Ввод</source>
        <translation>Enter</translation>
    </message>
    <message>
        <source>Дата рождения</source>
        <translation>Birth date</translation>
    </message>
    <message>
        <source>ДД ММ ГГГГ</source>
        <translation>DD MM YYYY</translation>
    </message>
    <message>
        <source>Время</source>
        <translation>Time</translation>
    </message>
    <message>
        <source>Часы по СГ</source>
        <translation>Hours (SG)</translation>
    </message>
    <message>
        <source>ввод не обязателен</source>
        <translation>may be left out</translation>
    </message>
    <message>
        <source>О времени в СГ</source>
        <translation>On the time in SG</translation>
    </message>
    <message>
        <source>&amp;Место рождения</source>
        <translation>&amp;Place of birth</translation>
    </message>
    <message>
        <source>Место рождения</source>
        <translation>Place of birth</translation>
    </message>
    <message>
        <source>Часовой пояс места рождения (город или страна по-русски или по-английски): летнее время в нём вычитается само. Пусто — время берётся как введено</source>
        <translation>The time zone of the place of birth (a city or country, in Russian or English): summer time there is taken off by itself. Empty: the time is taken as entered</translation>
    </message>
    <message>
        <source>По старому стилю (до 14.02.1918)</source>
        <translation>Old style (before 14.02.1918)</translation>
    </message>
    <message>
        <source>Дата дана по старому стилю (юлианскому календарю), как в русских документах до 14.02.1918: карта считается по дню нового стиля</source>
        <translation>The date is given in the old style (the Julian calendar), as Russian documents before 14.02.1918 give it: the chart is computed for its new-style day</translation>
    </message>
    <message>
        <source>старый стиль — с %1: более ранняя дата не отмечается, карта и так читает её по юлианскому календарю</source>
        <translation>old style applies from %1: an earlier date needs no mark, the chart reads it as Julian already</translation>
    </message>
    <message>
        <source>старый стиль — с %1 по %2: новый стиль в России — с %3</source>
        <translation>old style applies from %1 to %2: Russia used the new style from %3</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid date and time</source>
        <translation>&apos;%1&apos; is not a valid date and time</translation>
    </message>
</context>
<context>
    <name>zentarile::gui::TfmMain</name>
    <message>
        <source>Вирантная карта</source>
        <translation>Virant chart</translation>
    </message>
    <message>
        <source>Ваши роли в социуме</source>
        <translation>Your social roles</translation>
    </message>
    <message>
        <source>Ваши личностные роли</source>
        <translation>Your personal roles</translation>
    </message>
    <message>
        <source>Сохранить в картотеку</source>
        <translation>Save to the card file</translation>
    </message>
    <message>
        <source>Сохранить карту в картотеку (Ctrl+S)</source>
        <translation>Save the chart to the card file (Ctrl+S)</translation>
    </message>
    <message>
        <source>Картотека</source>
        <translation>Card file</translation>
    </message>
    <message>
        <source>Печать</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>Напечатать лист карты</source>
        <translation>Print the chart sheet</translation>
    </message>
    <message>
        <source>Экспорт</source>
        <translation>Export</translation>
    </message>
    <message>
        <source>Сохранить лист карты в файл PDF или PNG</source>
        <translation>Save the chart sheet as a PDF or PNG file</translation>
    </message>
    <message>
        <source>Сравнить…</source>
        <translation>Compare…</translation>
    </message>
    <message>
        <source>Сравнить эту карту с картой из картотеки</source>
        <translation>Compare this chart with a card from the card file</translation>
    </message>
    <message>
        <source>В картотеке нет карты с датой рождения, чтобы сравнить</source>
        <translation>The card file has no card with a birth date to compare with</translation>
    </message>
    <message>
        <source>Сравнить с картой из картотеки</source>
        <translation>Compare with a card from the card file</translation>
    </message>
    <message>
        <source>Данные изменены — нажмите «Ввод»</source>
        <translation>The data have changed: press “Enter”</translation>
    </message>
    <message>
        <source>Картина карты</source>
        <translation>Chart picture</translation>
    </message>
    <message>
        <source>Это время было дважды: показан первый раз</source>
        <translation>This time occurred twice: the first is shown</translation>
    </message>
    <message>
        <source>Как получено</source>
        <translation>How it was reached</translation>
    </message>
    <message>
        <source>Как получен каждый результат (F1 на поле — его шаги)</source>
        <translation>How each result was reached (F1 on a box: its steps)</translation>
    </message>
    <message>
        <source>(%1; введено %2)</source>
        <translation>(%1; entered %2)</translation>
    </message>
</context>
<context>
    <name>zentarile::zone::BirthZone</name>
    <message>
        <source>Часовой пояс «%1» неизвестен</source>
        <translation>Unknown time zone “%1”</translation>
    </message>
    <message>
        <source>Времени %1 %2 в %3 не было: часы перевели с %4 на %5</source>
        <translation>%1 did not exist on %2 in %3: the clocks went from %4 to %5</translation>
    </message>
    <message>
        <source>%1 (может быть, «%2»)</source>
        <translation>%1 (did you mean “%2”?)</translation>
    </message>
    <message>
        <source>%1 — день %2 пропущен</source>
        <translation>%1: the whole day %2 was skipped</translation>
    </message>
</context>
</TS>
