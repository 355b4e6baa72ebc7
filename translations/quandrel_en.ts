<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ru">
<context>
    <name>quandrel::DesignFiles</name>
    <message>
        <source>Открыть…</source>
        <translation>Open…</translation>
    </message>
    <message>
        <source>Сохранить</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Сохранить как…</source>
        <translation>Save as…</translation>
    </message>
    <message>
        <source>Последние проекты</source>
        <translation>Recent designs</translation>
    </message>
    <message>
        <source>Открыть проект</source>
        <translation>Open a design</translation>
    </message>
    <message>
        <source>Проекты Quandrel (*.quandrel);;Все файлы (*)</source>
        <translation>Quandrel designs (*.quandrel);;All files (*)</translation>
    </message>
    <message>
        <source>Сохранить проект</source>
        <translation>Save the design</translation>
    </message>
    <message>
        <source>Проекты Quandrel (*.quandrel)</source>
        <translation>Quandrel designs (*.quandrel)</translation>
    </message>
</context>
<context>
    <name>quandrel::FileWriter</name>
    <message>
        <source>Не удалось записать файл %1.</source>
        <translation>Could not write the file %1.</translation>
    </message>
</context>
<context>
    <name>quandrel::GroundMenu</name>
    <message>
        <source>Грунт</source>
        <translation>Ground</translation>
    </message>
    <message>
        <source>Идеальная земля</source>
        <translation>Ideal ground</translation>
    </message>
    <message>
        <source>%1 (EPS %2, Sigma %3)</source>
        <translation>%1 (EPS %2, Sigma %3)</translation>
    </message>
</context>
<context>
    <name>quandrel::GroundPreset</name>
    <message>
        <source>Морская вода</source>
        <comment>sea-water</comment>
        <translation>Sea water</translation>
    </message>
    <message>
        <source>Влажная почва</source>
        <comment>wet-ground</comment>
        <translation>Wet ground</translation>
    </message>
    <message>
        <source>Пресная вода</source>
        <comment>fresh-water</comment>
        <translation>Fresh water</translation>
    </message>
    <message>
        <source>Почва средней сухости</source>
        <comment>medium-dry-ground</comment>
        <translation>Medium dry ground</translation>
    </message>
    <message>
        <source>Очень сухая почва</source>
        <comment>very-dry-ground</comment>
        <translation>Very dry ground</translation>
    </message>
    <message>
        <source>Пресный лед, −1 °C</source>
        <comment>ice-minus-1c</comment>
        <translation>Fresh-water ice, −1 °C</translation>
    </message>
    <message>
        <source>Пресный лед, −10 °C</source>
        <comment>ice-minus-10c</comment>
        <translation>Fresh-water ice, −10 °C</translation>
    </message>
    <message>
        <source>Плохая земля</source>
        <comment>poor-ground</comment>
        <translation>Poor ground</translation>
    </message>
    <message>
        <source>Средняя земля</source>
        <comment>average-ground</comment>
        <translation>Average ground</translation>
    </message>
    <message>
        <source>Очень хорошая земля</source>
        <comment>very-good-ground</comment>
        <translation>Very good ground</translation>
    </message>
</context>
<context>
    <name>quandrel::Message</name>
    <message>
        <source>Неверное значение длины вибратора.</source>
        <comment>length_rule</comment>
        <translation>Invalid vibrator length.</translation>
    </message>
    <message>
        <source>Неверное значение высоты.</source>
        <comment>height_rule</comment>
        <translation>Invalid height above ground.</translation>
    </message>
    <message>
        <source>Неверное значение угла (для реальной земли он должен быть &gt;0, для идеальной &gt;=0, и всегда &lt;90 град).</source>
        <comment>angle_rule</comment>
        <translation>Invalid elevation angle (over real ground it must be &gt;0, over ideal ground &gt;=0, and always &lt;90 deg).</translation>
    </message>
    <message>
        <source>Неверное значение угла на главной панели (для реальной земли он должен быть &gt;0, для идеальной &gt;=0, и всегда &lt;90 град).</source>
        <comment>angle_rule_main_panel</comment>
        <translation>Invalid elevation angle in the main window (over real ground it must be &gt;0, over ideal ground &gt;=0, and always &lt;90 deg).</translation>
    </message>
    <message>
        <source>Неверное значение точности.</source>
        <comment>accuracy_rule</comment>
        <translation>Invalid accuracy.</translation>
    </message>
    <message>
        <source>Значение начального шага нужно сделать больше (и он не должен быть =0).</source>
        <comment>step_rule</comment>
        <translation>The initial step must be made larger (and it must not be =0).</translation>
    </message>
    <message>
        <source>EPS должно быть больше 1.</source>
        <comment>permittivity_rule</comment>
        <translation>EPS must be greater than 1.</translation>
    </message>
    <message>
        <source>Неверное значение Sigma.</source>
        <comment>conductivity_rule</comment>
        <translation>Invalid Sigma.</translation>
    </message>
    <message>
        <source>Неверное значение частоты.</source>
        <comment>frequency_rule</comment>
        <translation>Invalid frequency.</translation>
    </message>
    <message>
        <source>Неверное значение начального угла (должен быть &gt;=0 и &lt;90)</source>
        <comment>sector_start_rule</comment>
        <translation>Invalid start angle of the sector (it must be &gt;=0 and &lt;90)</translation>
    </message>
    <message>
        <source>Неверное значение конечного угла (должен быть &gt;0, больше начального угла и &lt;=90)</source>
        <comment>sector_end_rule</comment>
        <translation>Invalid end angle of the sector (it must be &gt;0, greater than the start angle and &lt;=90)</translation>
    </message>
    <message>
        <source>Максимум не найден. Попробуйте его искать при другом угле возвышения.</source>
        <comment>gain_search_out_of_range</comment>
        <translation>Maximum not found. Try searching for it at another elevation angle.</translation>
    </message>
    <message>
        <source>Максимум не найден. Попробуйте увеличить начальный шаг или искать его при другом угле возвышения.</source>
        <comment>gain_search_pass_limit</comment>
        <translation>Maximum not found. Try a larger initial step, or search for it at another elevation angle.</translation>
    </message>
    <message>
        <source>Максимум не найден. Попробуйте его искать в другом секторе углов.</source>
        <comment>sector_search_out_of_range</comment>
        <translation>Maximum not found. Try searching for it in another sector of angles.</translation>
    </message>
    <message>
        <source>Максимум не найден. Попробуйте увеличить начальный шаг или искать его в другом секторе углов.</source>
        <comment>sector_search_pass_limit</comment>
        <translation>Maximum not found. Try a larger initial step, or search for it in another sector of angles.</translation>
    </message>
    <message>
        <source>Неправильные значения!</source>
        <comment>converter_values</comment>
        <translation>Invalid values!</translation>
    </message>
    <message>
        <source>Floating point division by zero</source>
        <comment>division_by_zero</comment>
        <translation>Floating point division by zero</translation>
    </message>
    <message>
        <source>Invalid floating point operation</source>
        <comment>invalid_operation</comment>
        <translation>Invalid floating point operation</translation>
    </message>
    <message>
        <source>Floating point overflow</source>
        <comment>overflow</comment>
        <translation>Floating point overflow</translation>
    </message>
    <message>
        <source>Точка не вычислена: расчет прерван.</source>
        <comment>not_computed</comment>
        <translation>Point not computed: the study was cancelled.</translation>
    </message>
    <message>
        <source>Не удалось прочитать файл %1.</source>
        <comment>design_unreadable</comment>
        <translation>Could not read the file %1.</translation>
    </message>
    <message>
        <source>%1 — это папка, а не файл проекта.</source>
        <comment>design_is_folder</comment>
        <translation>%1 is a folder, not a design file.</translation>
    </message>
    <message>
        <source>%1 — не обычный файл, в нем не может быть проекта.</source>
        <comment>design_not_a_file</comment>
        <translation>%1 is not a regular file and cannot hold a design.</translation>
    </message>
    <message>
        <source>Файл %1 больше 1 МиБ: это не проект Quandrel.</source>
        <comment>design_too_large</comment>
        <translation>The file %1 is larger than 1 MiB: it is not a Quandrel design.</translation>
    </message>
    <message>
        <source>Файл %1 — не проект Quandrel: в нем не JSON.</source>
        <comment>design_not_json</comment>
        <translation>The file %1 is not a Quandrel design: it holds no JSON.</translation>
    </message>
    <message>
        <source>Файл %1 — не проект Quandrel: в нем нет формата quandrel-design.</source>
        <comment>design_not_a_design</comment>
        <translation>The file %1 is not a Quandrel design: it is not in the quandrel-design format.</translation>
    </message>
    <message>
        <source>Проект %1 записан в формате версии %2, более новой, чем может прочесть эта версия Quandrel.</source>
        <comment>design_later_version</comment>
        <translation>The design %1 is written in format version %2, later than this version of Quandrel can read.</translation>
    </message>
    <message>
        <source>Файл %1 не открыт: fields в нем — не набор полей.</source>
        <comment>design_fields_not_object</comment>
        <translation>The file %1 was not opened: its fields are not a set of fields.</translation>
    </message>
    <message>
        <source>Файл %1 не открыт: поле %2 в нем — не текст.</source>
        <comment>design_field_not_text</comment>
        <translation>The file %1 was not opened: its field %2 is not a text.</translation>
    </message>
    <message>
        <source>Файл %1 не открыт: ideal в нем — не true и не false.</source>
        <comment>design_ideal_not_boolean</comment>
        <translation>The file %1 was not opened: its ideal is neither true nor false.</translation>
    </message>
    <message>
        <source>Файл %1 не открыт: sector в нем — не сектор углов (два текста, от 0 до 90 градусов, начальный меньше конечного).</source>
        <comment>design_sector_invalid</comment>
        <translation>The file %1 was not opened: its sector is not a sector of angles (two texts from 0 to 90 degrees, the start below the end).</translation>
    </message>
</context>
<context>
    <name>quandrel::ShownPatterns</name>
    <message>
        <source>Сохранить диаграмму…</source>
        <translation>Save the pattern…</translation>
    </message>
    <message>
        <source>Копировать диаграмму</source>
        <translation>Copy the pattern</translation>
    </message>
    <message>
        <source>Запомнить диаграмму</source>
        <translation>Keep the pattern</translation>
    </message>
    <message>
        <source>Убрать запомненную</source>
        <translation>Remove the kept pattern</translation>
    </message>
    <message>
        <source>Синяя линия: текущая диаграмма, внешняя дуга %1 dBi</source>
        <translation>Blue line: the current pattern, outer arc %1 dBi</translation>
    </message>
    <message>
        <source>Оранжевая линия: запомненная диаграмма, внешняя дуга %1 dBi</source>
        <translation>Orange line: the kept pattern, outer arc %1 dBi</translation>
    </message>
    <message>
        <source>Край диаграммы: %1 dBi</source>
        <translation>Edge of the plot: %1 dBi</translation>
    </message>
    <message>
        <source>идеальная земля</source>
        <translation>ideal ground</translation>
    </message>
    <message>
        <source>EPS %1, Sigma %2 См/м</source>
        <translation>EPS %1, Sigma %2 S/m</translation>
    </message>
    <message>
        <source>земля: %1</source>
        <translation>ground: %1</translation>
    </message>
    <message>
        <source>земля: %1 (%2)</source>
        <translation>ground: %1 (%2)</translation>
    </message>
    <message>
        <source>текущая (внешняя дуга %1 dBi)</source>
        <translation>current (outer arc %1 dBi)</translation>
    </message>
    <message>
        <source>запомненная (внешняя дуга %1 dBi)</source>
        <translation>kept (outer arc %1 dBi)</translation>
    </message>
    <message>
        <source>PNG, размер экрана (*.png)</source>
        <translation>PNG, the screen&apos;s size (*.png)</translation>
    </message>
    <message>
        <source>PNG, вдвое крупнее (*.png)</source>
        <translation>PNG, twice as large (*.png)</translation>
    </message>
    <message>
        <source>PNG, вчетверо крупнее (*.png)</source>
        <translation>PNG, four times as large (*.png)</translation>
    </message>
    <message>
        <source>SVG (*.svg)</source>
        <translation>SVG (*.svg)</translation>
    </message>
    <message>
        <source>CSV, данные диаграммы (*.csv)</source>
        <translation>CSV, the pattern&apos;s data (*.csv)</translation>
    </message>
    <message>
        <source>Сохранить диаграмму</source>
        <translation>Save the pattern</translation>
    </message>
    <message>
        <source>Длина %1 L, высота %2 L, угол %3°, частота %4 МГц</source>
        <translation>Length %1 L, height %2 L, angle %3°, frequency %4 MHz</translation>
    </message>
</context>
<context>
    <name>quandrel::StudyBars</name>
    <message>
        <source>%1 (нет расчета)</source>
        <translation>%1 (not computed)</translation>
    </message>
</context>
<context>
    <name>quandrel::StudyContext</name>
    <message>
        <source>%1 в зависимости от: %2</source>
        <translation>%1 against: %2</translation>
    </message>
    <message>
        <source>земля идеальная</source>
        <translation>ideal ground</translation>
    </message>
    <message>
        <source>сектор %1–%2 град.</source>
        <translation>sector %1–%2 deg.</translation>
    </message>
</context>
<context>
    <name>quandrel::StudyCurve</name>
    <message>
        <source>нет расчета</source>
        <translation>not computed</translation>
    </message>
    <message>
        <source>оптимум</source>
        <translation>optimum</translation>
    </message>
</context>
<context>
    <name>quandrel::StudyHeatMap</name>
    <message>
        <source>нет расчета</source>
        <translation>not computed</translation>
    </message>
</context>
<context>
    <name>quandrel::StudyInput</name>
    <message>
        <source>Длина вибратора, L</source>
        <translation>Vibrator length, L</translation>
    </message>
    <message>
        <source>Высота над землей, L</source>
        <translation>Height above ground, L</translation>
    </message>
    <message>
        <source>Угол возвышения, град.</source>
        <translation>Elevation angle, deg.</translation>
    </message>
    <message>
        <source>Частота, МГц</source>
        <translation>Frequency, MHz</translation>
    </message>
    <message>
        <source>EPS</source>
        <translation>EPS</translation>
    </message>
    <message>
        <source>Sigma, См/м</source>
        <translation>Sigma, S/m</translation>
    </message>
    <message>
        <source>Грунт</source>
        <translation>Ground</translation>
    </message>
</context>
<context>
    <name>quandrel::StudyQuantity</name>
    <message>
        <source>Усиление Ga, dBi</source>
        <translation>Gain Ga, dBi</translation>
    </message>
    <message>
        <source>Сопротивление излучения, Ом</source>
        <translation>Radiation resistance, Ohm</translation>
    </message>
    <message>
        <source>Максимум диаграммы, dBi</source>
        <translation>Pattern maximum, dBi</translation>
    </message>
    <message>
        <source>Угол максимума излучения, град.</source>
        <translation>Elevation of the pattern maximum, deg.</translation>
    </message>
    <message>
        <source>Ширина лепестка по уровню -3 dB, град.</source>
        <translation>Beam width at -3 dB, deg.</translation>
    </message>
    <message>
        <source>КПД в секторе углов, %</source>
        <translation>Efficiency in the sector, %</translation>
    </message>
</context>
<context>
    <name>quandrel::StudyRangeFields</name>
    <message>
        <source>Неверное начальное значение диапазона.</source>
        <translation>Invalid start of the range.</translation>
    </message>
    <message>
        <source>Неверное конечное значение диапазона.</source>
        <translation>Invalid end of the range.</translation>
    </message>
    <message>
        <source>Начало и конец диапазона совпадают.</source>
        <translation>The start and the end of the range are the same.</translation>
    </message>
    <message>
        <source>Число точек должно быть целым, от 2 до %1.</source>
        <translation>The number of points must be a whole number from 2 to %1.</translation>
    </message>
    <message>
        <source>Неверное начальное значение диапазона второй величины.</source>
        <translation>Invalid start of the second input&apos;s range.</translation>
    </message>
    <message>
        <source>Неверное конечное значение диапазона второй величины.</source>
        <translation>Invalid end of the second input&apos;s range.</translation>
    </message>
    <message>
        <source>Начало и конец диапазона второй величины совпадают.</source>
        <translation>The start and the end of the second input&apos;s range are the same.</translation>
    </message>
    <message>
        <source>Число точек второй величины должно быть целым, от 2 до %1.</source>
        <translation>The second input&apos;s number of points must be a whole number from 2 to %1.</translation>
    </message>
</context>
<context>
    <name>quandrel::TForm1</name>
    <message>
        <source>Длина вибратора в длинах волн (L), больше 0. Двойной щелчок: пересчет из метров</source>
        <translation>Vibrator length in wavelengths (L), greater than 0. Double-click: convert from metres</translation>
    </message>
    <message>
        <source>Высота нижнего конца вибратора над землей в длинах волн (L), не меньше 0. Двойной щелчок: пересчет из метров</source>
        <translation>Height of the vibrator&apos;s lower end above ground in wavelengths (L), at least 0. Double-click: convert from metres</translation>
    </message>
    <message>
        <source>Угол возвышения в градусах: больше 0 и меньше 90 (над идеальной землей от 0)</source>
        <translation>Elevation angle in degrees: greater than 0 and less than 90 (over ideal ground from 0)</translation>
    </message>
    <message>
        <source>Начальный шаг поиска длины в длинах волн (L): не 0, по модулю не меньше десяти значений точности</source>
        <translation>Initial step of the length search in wavelengths (L): not 0, in magnitude at least ten times the accuracy</translation>
    </message>
    <message>
        <source>Точность поиска длины в длинах волн (L), больше 0</source>
        <translation>Accuracy of the length search in wavelengths (L), greater than 0</translation>
    </message>
    <message>
        <source>Частота в МГц, больше 0</source>
        <translation>Frequency in MHz, greater than 0</translation>
    </message>
    <message>
        <source>Относительная диэлектрическая проницаемость земли EPS, больше 1</source>
        <translation>Relative permittivity of the ground EPS, greater than 1</translation>
    </message>
    <message>
        <source>Проводимость земли Sigma в См/м, не меньше 0</source>
        <translation>Conductivity of the ground Sigma in S/m, at least 0</translation>
    </message>
    <message>
        <source>Длина вибратора, L</source>
        <translation>Vibrator length, L</translation>
    </message>
    <message>
        <source>Высота над землей, L</source>
        <translation>Height above ground, L</translation>
    </message>
    <message>
        <source>Угол возвышения, град.</source>
        <translation>Elevation angle, deg.</translation>
    </message>
    <message>
        <source>Начальный шаг</source>
        <translation>Initial step</translation>
    </message>
    <message>
        <source>Точность</source>
        <translation>Accuracy</translation>
    </message>
    <message>
        <source>Sigma:</source>
        <translation>Sigma:</translation>
    </message>
    <message>
        <source>EPS:</source>
        <translation>EPS:</translation>
    </message>
    <message>
        <source>Частота:</source>
        <translation>Frequency:</translation>
    </message>
    <message>
        <source>Quandrel (ver 1.2).</source>
        <translation>Quandrel (ver 1.2).</translation>
    </message>
    <message>
        <source>Вычислить</source>
        <translation>Calculate</translation>
    </message>
    <message>
        <source>Максимум усиления</source>
        <translation>Maximum gain</translation>
    </message>
    <message>
        <source>Идеальная земля</source>
        <translation>Ideal ground</translation>
    </message>
    <message>
        <source>Расчет эффективности (КПД)</source>
        <translation>Efficiency calculation</translation>
    </message>
    <message>
        <source>Исследование зависимостей…</source>
        <translation>Parameter studies…</translation>
    </message>
    <message>
        <source>Язык / Language</source>
        <translation>Язык / Language</translation>
    </message>
    <message>
        <source>Язык выбран, но запомнить его до следующего запуска не удалось: настройки не записываются.</source>
        <translation>The language is chosen, but it could not be kept for the next start: the settings cannot be written.</translation>
    </message>
    <message>
        <source>Грунт: %1</source>
        <translation>Ground: %1</translation>
    </message>
</context>
<context>
    <name>quandrel::TKPDCalcForm</name>
    <message>
        <source>Расчет эффективности.</source>
        <translation>Efficiency calculation.</translation>
    </message>
    <message>
        <source>Расчет эффективности (КПД) вертикала по </source>
        <translation>Efficiency of the vertical as the share of its </translation>
    </message>
    <message>
        <source>мощности излучения в секторе углов возвышения</source>
        <translation>radiated power in a sector of elevation angles</translation>
    </message>
    <message>
        <source>от</source>
        <translation>from</translation>
    </message>
    <message>
        <source>Начальный угол сектора в градусах: от 0 и меньше 90</source>
        <translation>Start angle of the sector in degrees: from 0 and less than 90</translation>
    </message>
    <message>
        <source>до</source>
        <translation>to</translation>
    </message>
    <message>
        <source>Конечный угол сектора в градусах: больше начального, не больше 90</source>
        <translation>End angle of the sector in degrees: greater than the start angle, at most 90</translation>
    </message>
    <message>
        <source>град.</source>
        <translation>deg.</translation>
    </message>
    <message>
        <source>OK (Рассчитать)</source>
        <translation>OK (Calculate)</translation>
    </message>
    <message>
        <source>Оптимальная длина</source>
        <translation>Optimum length</translation>
    </message>
    <message>
        <source>Поиск длины вертикала по максимуму</source>
        <translation>Search for the vertical&apos;s length of maximum</translation>
    </message>
    <message>
        <source>мощности в указанном секторе углов.</source>
        <translation>power in the given sector of angles.</translation>
    </message>
    <message>
        <source>OK (начать поиск)</source>
        <translation>OK (Start the search)</translation>
    </message>
</context>
<context>
    <name>quandrel::TLabmdaFreqLengthForm</name>
    <message>
        <source>Пересчет метров в Lambda</source>
        <translation>Metres to Lambda conversion</translation>
    </message>
    <message>
        <source>Частота в МГц, больше 0</source>
        <translation>Frequency in MHz, greater than 0</translation>
    </message>
    <message>
        <source>Частота:</source>
        <translation>Frequency:</translation>
    </message>
    <message>
        <source>Та же длина в длинах волн (L); считается сама</source>
        <translation>The same length in wavelengths (L); computed by itself</translation>
    </message>
    <message>
        <source>Длина в метрах, не меньше 0</source>
        <translation>Length in metres, at least 0</translation>
    </message>
    <message>
        <source>Длина в L:</source>
        <translation>Length in L:</translation>
    </message>
    <message>
        <source>Длина в метрах:</source>
        <translation>Length in metres:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>quandrel::TStudyForm</name>
    <message>
        <source>Выберите величину и диапазон и нажмите «Построить». Исходная точка — поля главного окна; КПД считается для сектора окна эффективности.</source>
        <translation>Choose an input and its range and press “Plot”. The other inputs are the main window&apos;s fields; the efficiency is that of the efficiency window&apos;s sector.</translation>
    </message>
    <message>
        <source>от</source>
        <translation>from</translation>
    </message>
    <message>
        <source>до</source>
        <translation>to</translation>
    </message>
    <message>
        <source>точек</source>
        <translation>points</translation>
    </message>
    <message>
        <source>Изменяемая величина:</source>
        <translation>Varied input:</translation>
    </message>
    <message>
        <source>Показать:</source>
        <translation>Show:</translation>
    </message>
    <message>
        <source>Исследование зависимостей</source>
        <translation>Parameter studies</translation>
    </message>
    <message>
        <source>нет (кривая)</source>
        <translation>none (curve)</translation>
    </message>
    <message>
        <source>Начало диапазона, в единицах величины</source>
        <translation>Start of the range, in the input&apos;s units</translation>
    </message>
    <message>
        <source>Конец диапазона, в единицах величины</source>
        <translation>End of the range, in the input&apos;s units</translation>
    </message>
    <message>
        <source>Число точек, целое от 2; концы диапазона входят в них</source>
        <translation>Number of points, a whole number from 2; the ends of the range are among them</translation>
    </message>
    <message>
        <source>Построить</source>
        <translation>Plot</translation>
    </message>
    <message>
        <source>Отмена</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Сохранить PNG…</source>
        <translation>Save PNG…</translation>
    </message>
    <message>
        <source>Сохранить SVG…</source>
        <translation>Save SVG…</translation>
    </message>
    <message>
        <source>Сохранить CSV…</source>
        <translation>Save CSV…</translation>
    </message>
    <message>
        <source>Сохранить изображение</source>
        <translation>Save the image</translation>
    </message>
    <message>
        <source>Сохранить данные</source>
        <translation>Save the data</translation>
    </message>
    <message>
        <source>Вторая величина должна отличаться от первой.</source>
        <translation>The second input must differ from the first.</translation>
    </message>
    <message>
        <source>Слишком много точек: не более %1 на карту.</source>
        <translation>Too many points: at most %1 in a map.</translation>
    </message>
    <message>
        <source>Идет расчет…</source>
        <translation>Computing…</translation>
    </message>
    <message>
        <source>КПД в секторе %1–%2 град., %</source>
        <translation>Efficiency in the sector %1–%2 deg., %</translation>
    </message>
    <message>
        <source>Точек: %1, без расчета: %2.</source>
        <translation>Points: %1, not computed: %2.</translation>
    </message>
    <message>
        <source>Оптимум: %1.</source>
        <translation>Optimum: %1.</translation>
    </message>
    <message>
        <source>Щелчок по точке переносит ее в поля главного окна.</source>
        <translation>Click a point to write it into the main window&apos;s fields.</translation>
    </message>
    <message>
        <source>В главное окно перенесена точка %1</source>
        <translation>Written into the main window: the point %1</translation>
    </message>
    <message>
        <source>Вторая величина:</source>
        <translation>Second input:</translation>
    </message>
    <message>
        <source>Вид:</source>
        <translation>View:</translation>
    </message>
    <message>
        <source>семейство кривых</source>
        <translation>family of curves</translation>
    </message>
    <message>
        <source>карта</source>
        <translation>map</translation>
    </message>
    <message>
        <source>Семейство кривых: по кривой на каждое значение второй величины, если их не больше %1; карта: цветом по обеим величинам</source>
        <translation>Family of curves: a curve for each value of the second input, when it has at most %1; map: both inputs in colour</translation>
    </message>
    <message>
        <source>изолинии</source>
        <translation>contour lines</translation>
    </message>
    <message>
        <source>Линии равных значений на карте, с круглым шагом</source>
        <translation>Lines of equal value on the map, at round steps</translation>
    </message>
    <message>
        <source>Во сколько раз больше пикселей, чем на экране, в PNG</source>
        <translation>How many times the screen&apos;s pixels the PNG has</translation>
    </message>
    <message>
        <source>прервано: %1 из %2 точек</source>
        <translation>cancelled: %1 of %2 points</translation>
    </message>
    <message>
        <source>Грунт задает EPS и Sigma: вторая величина должна быть другой.</source>
        <translation>The ground sets EPS and Sigma: the second input must be another.</translation>
    </message>
    <message>
        <source>Грунты сравниваются над реальной землей: снимите отметку «Идеальная земля» в главном окне.</source>
        <translation>Grounds are compared over real ground: untick “Ideal ground” in the main window.</translation>
    </message>
</context>
</TS>
