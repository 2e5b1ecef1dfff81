<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ru">
<!-- One message a line: the Russian source as the windows hold it, its English beside it. A text that reads differently
     on one control has a context of its own, "FORM.CONTROL". %1, %2... stand for the parts of a text built at run time (numbers, names, reasons).
     A text not found in its window's context is looked up in "common". -->
<context><name>frmMDI</name>
<message><source>Файл</source><translation>File</translation></message>
<message><source>Загрузить программу фонтана  *.trm...</source><translation>Import a player show  *.trm...</translation></message>
<message><source>Загрузить программу фонтана  *.qln...</source><translation>Open a fountain program  *.qln...</translation></message>
<message><source>Сохранить программу фонтана как  *.qln...</source><translation>Save the fountain program as  *.qln...</translation></message>
<message><source>Вставить изображение фона...</source><translation>Insert a background picture...</translation></message>
<message><source>Удалить изображение фона </source><translation>Remove the background picture </translation></message>
<message><source>Сохранить изображение  как  *.bmp...</source><translation>Save the picture as  *.bmp...</translation></message>
<message><source>Создать анимацию...</source><translation>Make an animation...</translation></message>
<message><source>Создать TPL файл...</source><translation>Make a TPL file...</translation></message>
<message><source>Экспорт видео...</source><translation>Export video...</translation></message>
<message><source>Закрыть</source><translation>Quit</translation></message>
<message><source>Моделирование</source><translation>Modelling</translation></message>
<message><source>Вид</source><translation>View</translation></message>
<message><source>Фон</source><translation>Background</translation></message>
<message><source>Чаша</source><translation>Pool</translation></message>
<message><source>Группы</source><translation>Groups</translation></message>
<message><source>Управление </source><translation>Control </translation></message>
<message><source>Параметры </source><translation>Parameters </translation></message>
<message><source>Насадки</source><translation>Nozzles</translation></message>
<message><source>Динамический фонтан</source><translation>Dynamic fountain</translation></message>
<message><source>Программа фонтана</source><translation>Fountain program</translation></message>
<message><source>Программа камеры</source><translation>Camera program</translation></message>
<message><source>Визуализация</source><translation>Display</translation></message>
<message><source>Полный рендеринг</source><translation>Full rendering</translation></message>
<message><source>Ключевые точки</source><translation>Key points</translation></message>
<message><source>План</source><translation>Plan</translation></message>
<message><source>Диаграмма</source><translation>Diagram</translation></message>
<message><source>Настройки</source><translation>Settings</translation></message>
<message><source>Отобразить в 3D: </source><translation>Show in 3D: </translation></message>
<message><source>Траектории струй</source><translation>Jet trajectories</translation></message>
<message><source>Живые струи</source><translation>Live jets</translation></message>
<message><source>Скрыть поток</source><translation>Hide the water</translation></message>
<message><source>Белая подсветка</source><translation>White light</translation></message>
<message><source>Цветная подсветка</source><translation>Coloured light</translation></message>
<message><source>Земля</source><translation>Ground</translation></message>
<message><source>Отобразить в плане:</source><translation>Show in plan:</translation></message>
<message><source>Координатная сетка</source><translation>Coordinate grid</translation></message>
<message><source>Русский язык</source><translation>Russian</translation></message>
<message><source>Английский язык(сброс)</source><translation>English, short (reset)</translation></message>
<message><source>Английский язык полностью(сброс)</source><translation>English (full) (reset)</translation></message>
<message><source>Коммуникации</source><translation>Communications</translation></message>
<message><source>COM-порт...</source><translation>COM port...</translation></message>
<message><source>Выход DMX...</source><translation>DMX output...</translation></message>
<message><source>Окна</source><translation>Windows</translation></message>
<message><source>Моделирование:стартовый порядок</source><translation>Modelling: start layout</translation></message>
<message><source>Сохранять мою расстановку</source><translation>Keep my arrangement</translation></message>
<message><source>О программе</source><translation>About</translation></message>
<message><source>Тайм-код...</source><translation>Timecode...</translation></message>
<message><source>Verdane-Quillon.m v4.0 - %1 *</source><translation>Verdane-Quillon.m v4.0 - %1 *</translation></message>
<message><source>Verdane-Quillon.m v4.0 - %1</source><translation>Verdane-Quillon.m v4.0 - %1</translation></message>
<message><source>Без имени</source><translation>Untitled</translation></message>
<message><source>Монитор DMX...</source><translation>DMX monitor...</translation></message>
<message><source>Экспорт видео...</source><translation>Export video...</translation></message>
<message><source>Коммутация DMX...</source><translation>DMX patch...</translation></message>
<message><source>Последние файлы</source><translation>Recent files</translation></message>
<message><source>Правка</source><translation>Edit</translation></message>
<message><source>Повторить</source><translation>Redo</translation></message>
<message><source>Сохранить</source><translation>Save</translation></message>
<message><source>Отменить</source><translation>Undo</translation></message>
<message><source>Отменить: %1</source><translation>Undo: %1</translation></message>
<message><source>Повторить: %1</source><translation>Redo: %1</translation></message>
<message><source>%1: %2, группа %3</source><translation>%1: %2, group %3</translation></message>
<message><source>%1: %2</source><translation>%1: %2</translation></message>
<message><source>3D Вид</source><translation>Camera</translation></message>
<message><source>Параметры группы</source><translation>Group parameters</translation></message>
<message><source>Программа движения камеры</source><translation>Camera motion program</translation></message>
<message><source>Тип насадок в группе (банк насадок)</source><translation>Nozzle type of the group (nozzle bank)</translation></message>
<message><source>Управление группами</source><translation>Group control</translation></message>
<message><source>Запись</source><translation>Record</translation></message>
<message><source>Удалить изображение фона</source><translation>Remove the background picture</translation></message>
<message><source>Загрузить программу фонтана  *.qln</source><translation>Open a fountain program  *.qln</translation></message>
<message><source>3D вид     %1</source><translation> 3D View     %1</translation></message>
</context>
<context><name>frmAbout</name>
<message><source>  О программе QLN.m</source><translation>  About QLN.m</translation></message>
<message><source>Проектирование и трёхмерная визуализация фонтанов и водных шоу</source><translation>Design and 3D visualisation of fountains and water shows</translation></message>
</context>
<context><name>frm1</name>
<message><source>  Параметры группы</source><translation>  Group parameters</translation></message>
<message><source>  Параметры группы </source><translation>  Group parameters </translation></message>
<message><source>  Параметры группы %1</source><translation>  Group parameters %1</translation></message>
<message><source>Геометрия</source><translation>Geometry</translation></message>
<message><source>0-Кольцо</source><translation>0-Ring</translation></message>
<message><source>1-Линия</source><translation>1-Line</translation></message>
<message><source>2-Полукольцо</source><translation>2-Half ring</translation></message>
<message><source>3-Эллипс  1:0.75</source><translation>3-Ellipse  1:0.75</translation></message>
<message><source>4-Эллипс  1:0.5</source><translation>4-Ellipse  1:0.5</translation></message>
<message><source>Размер,м: </source><translation>Size, m: </translation></message>
<message><source>Число насад:</source><translation>Nozzles:</translation></message>
<message><source>Струи</source><translation>Jets</translation></message>
<message><source>КоррСтр</source><translation>Jet corr.</translation></message>
<message><source>ДиамСтр, мм:</source><translation>Jet diam., mm:</translation></message>
<message><source>Параметры потока</source><translation>Flow parameters</translation></message>
<message><source>ВысотаМакс:</source><translation>Max height:</translation></message>
<message><source>Скоростной напор на выходе из насадка</source><translation>Velocity head at the nozzle's outlet</translation></message>
<message><source>м</source><translation>m</translation></message>
<message><source>Инверсия А</source><translation>Invert A</translation></message>
<message><source>Коррекция напора по насадкам</source><translation>Head correction across the nozzles</translation></message>
<message><source>0-Нет</source><translation>0-None</translation></message>
<message><source>1-Тип1</source><translation>1-Type 1</translation></message>
<message><source>2-Тип2</source><translation>2-Type 2</translation></message>
<message><source>3-Тип3</source><translation>3-Type 3</translation></message>
<message><source>4-Тип4</source><translation>4-Type 4</translation></message>
<message><source>0-Нет коррекции</source><translation>0-No correction</translation></message>
<message><source>Координаты </source><translation>Coordinates </translation></message>
<message><source>Поворот, %:</source><translation>Rotation, %:</translation></message>
<message><source>X, м:</source><translation>X, m:</translation></message>
<message><source>Y, м:</source><translation>Y, m:</translation></message>
<message><source>Z, м:</source><translation>Z, m:</translation></message>
<message><source>Подсветка</source><translation>Light</translation></message>
<message><source>Угол A:</source><translation>Angle A:</translation></message>
<message><source>Угол B:</source><translation>Angle B:</translation></message>
<message><source>град.</source><translation>deg.</translation></message>
<message><source>R:</source><translation>R:</translation></message>
<message><source>G</source><translation>G</translation></message>
<message><source>B</source><translation>B</translation></message>
</context>
<context><name>frm1.cboTypeGroupeGeom</name>
<message><source>5</source><translation>5 (not used)</translation></message>
<message><source>6</source><translation>6 (not used)</translation></message>
<message><source>7</source><translation>7 (ring)</translation></message>
</context>
<context><name>frmSwitchGroupe</name>
<message><source>  Управление группами</source><translation>  Group control</translation></message>
<message><source>&lt;&lt;&lt;Добавить группу</source><translation>&lt;&lt;&lt;Add a group</translation></message>
<message><source>Соло</source><translation>Solo</translation></message>
<message><source>Период кадров,мс:</source><translation>Frame period, ms:</translation></message>
<message><source>Задано:</source><translation>Set:</translation></message>
<message><source>Факт:</source><translation>Actual:</translation></message>
</context>
<context><name>frmParStream</name>
<message><source>  Струи</source><translation>  Jets</translation></message>
<message><source>Распушивание</source><translation>Spreading</translation></message>
<message><source>Заполнение</source><translation>Filling</translation></message>
<message><source>Плотность</source><translation>Density</translation></message>
<message><source>0-Равномерно</source><translation>0-Even</translation></message>
<message><source>1-Реже в конце</source><translation>1-Sparser at the end</translation></message>
<message><source>2-Реже в начале</source><translation>2-Sparser at the start</translation></message>
</context>
<context><name>frmNasadki</name>
<message><source>  Тип насадок в группе (банк насадок)</source><translation>  Nozzle type of the group (nozzle bank)</translation></message>
<message><source>00-Форсунка</source><translation>00-Spray nozzle</translation></message>
<message><source>01-Rotating(3 струи)</source><translation>01-Rotating(3 jets)</translation></message>
<message><source>02-Rotating(5 струй)</source><translation>02-Rotating(5 jets)</translation></message>
<message><source>03-Rotating(7 струй)</source><translation>03-Rotating(7 jets)</translation></message>
<message><source>04-Bouquet(13 струй)</source><translation>04-Bouquet(13 jets)</translation></message>
<message><source>05-FDeLis(19 струй)</source><translation>05-FDeLis(19 jets)</translation></message>
<message><source>06-Lily(12 струй)</source><translation>06-Lily(12 jets)</translation></message>
<message><source>07-Hourglass(12 струй)</source><translation>07-Hourglass(12 jets)</translation></message>
<message><source>08-Round1(d=0.5/12 струй/угол=90 )</source><translation>08-Round1(d=0.5/12 jets/angle=90 )</translation></message>
<message><source>09-Pika1(L=1м/7 струй/ вертикал)</source><translation>09-Pika1(L=1m/7 jets/ vertical)</translation></message>
<message><source>10-Pika2(L=0.15м/13 струй/ параболы)</source><translation>10-Pika2(L=0.15m/13 jets/ parabolas)</translation></message>
<message><source>12-Finger1(23 струи)</source><translation>12-Finger1(23 jets)</translation></message>
<message><source>13-3 струи вправо</source><translation>13-3 jets to the right</translation></message>
<message><source>14-3 струи влево</source><translation>14-3 jets to the left</translation></message>
<message><source>Расход воды</source><translation>Water flow</translation></message>
<message><source>по группе:</source><translation>of the group:</translation></message>
<message><source>по фонтану:</source><translation>of the fountain:</translation></message>
<message><source>нет данных</source><translation>no data</translation></message>
</context>
<context><name>frmView</name>
<message><source>  3D Вид </source><translation>  Camera </translation></message>
<message><source>Камера</source><translation>Camera</translation></message>
<message><source>Y,м:</source><translation>Distance, m:</translation></message>
<message><source>H,м:</source><translation>Height, m:</translation></message>
<message><source>Наклон:</source><translation>Tilt:</translation></message>
<message><source>Увелич:</source><translation>Zoom:</translation></message>
<message><source>Направить в центр </source><translation>Aim at the centre </translation></message>
<message><source>Движение</source><translation>Motion</translation></message>
<message><source>Позиция в окне</source><translation>Position in the window</translation></message>
</context>
<context><name>frmPosition</name>
<message><source>  Чаша </source><translation>  Pool </translation></message>
<message><source>0-Круг</source><translation>0-Circle</translation></message>
<message><source>1-Треугольник</source><translation>1-Triangle</translation></message>
<message><source>2-Квадрат</source><translation>2-Square</translation></message>
<message><source>3-Пятиугольник</source><translation>3-Pentagon</translation></message>
<message><source>4-Шестиугольник</source><translation>4-Hexagon</translation></message>
<message><source>5-Восьмиугольник</source><translation>5-Octagon</translation></message>
<message><source>6-Эллипс 1:0.75</source><translation>6-Ellipse 1:0.75</translation></message>
<message><source>7-Эллипс 1:0.5</source><translation>7-Ellipse 1:0.5</translation></message>
<message><source>8-Прямоугольник  1:0.5</source><translation>8-Rectangle  1:0.5</translation></message>
<message><source>9-Прямоугольник  1:0.3</source><translation>9-Rectangle  1:0.3</translation></message>
<message><source>Параметры</source><translation>Parameters</translation></message>
<message><source>Размер,м:</source><translation>Size, m:</translation></message>
<message><source>Поворот,%</source><translation>Rotation, %</translation></message>
<message><source>N сторон:</source><translation>Sides:</translation></message>
<message><source>Позиция зеркала</source><translation>Water surface position</translation></message>
<message><source>X,м:</source><translation>X, m:</translation></message>
<message><source>Y,м:</source><translation>Y, m:</translation></message>
<message><source>Z,м:</source><translation>Z, m:</translation></message>
</context>
<context><name>frmFon</name>
<message><source>  Фон</source><translation>  Background</translation></message>
<message><source>0-Изображение</source><translation>0-Picture</translation></message>
<message><source>1-Горизонт</source><translation>1-Horizon</translation></message>
</context>
<context><name>frmGraph</name>
<message><source> 3D вид     %1</source><translation> 3D View     %1</translation></message>
<message><source> Слишком большое увеличение!</source><translation> The zoom is too large!</translation></message>
</context>
<context><name>frmDiagram</name>
<message><source>Распределение напора по насадкам в группе[в % от ВысотаМакс]</source><translation>Head across the group's nozzles [% of the maximum height]</translation></message>
</context>
<context><name>frmProgram</name>
<message><source>  Динамич. Фонтан</source><translation>  Dynamic fountain</translation></message>
<message><source>Пуск</source><translation>Start</translation></message>
<message><source>Стоп</source><translation>Stop</translation></message>
<message><source>ЦиклПрогр</source><translation>Loop program</translation></message>
<message><source>ЦиклСцены</source><translation>Loop scene</translation></message>
<message><source>Сцена:</source><translation>Scene:</translation></message>
<message><source>Доля:</source><translation>Beat:</translation></message>
<message><source>Повтор:</source><translation>Repeat:</translation></message>
</context>
<context><name>frmParam</name>
<message><source>  Программа фонтана</source><translation>  Fountain program</translation></message>
<message><source>не записано</source><translation>not written</translation></message>
<message><source>Доли</source><translation>Beats</translation></message>
<message><source>Изменить темп</source><translation>Change the tempo</translation></message>
<message><source>Метроном</source><translation>Metronome</translation></message>
<message><source>Сцена:</source><translation>Scene:</translation></message>
<message><source>Конечная сцена</source><translation>End scene</translation></message>
<message><source> Мсек в доле:</source><translation> Ms per beat:</translation></message>
<message><source>Длина:</source><translation>Length:</translation></message>
<message><source>сек:</source><translation>s:</translation></message>
<message><source>Позиция:</source><translation>Position:</translation></message>
<message><source>Повтор:</source><translation>Repeat:</translation></message>
<message><source> Доля:</source><translation> Beat:</translation></message>
<message><source> Кадр:</source><translation> Frame:</translation></message>
<message><source>Всего:</source><translation>Total:</translation></message>
<message><source>Длина программы</source><translation>Program length</translation></message>
<message><source>кадров:</source><translation>frames:</translation></message>
<message><source>сцен:</source><translation>scenes:</translation></message>
<message><source>Длина аудио</source><translation>Sound length</translation></message>
<message><source>Буфер:</source><translation>Clipboard:</translation></message>
<message><source> Сцена:</source><translation> Scene:</translation></message>
<message><source>Кадр:</source><translation>Frame:</translation></message>
<message><source>Сек:</source><translation>s:</translation></message>
<message><source>Нет файла</source><translation>No file</translation></message>
<message><source>Нет аудио</source><translation>No sound</translation></message>
<message><source>Параметры группы:</source><translation>Group parameters:</translation></message>
<message><source>Волн</source><translation>Wave</translation></message>
<message><source>Движение</source><translation>Motion</translation></message>
<message><source>Период</source><translation>Period</translation></message>
<message><source>Задерж</source><translation>Delay</translation></message>
<message><source>Длина</source><translation>Length</translation></message>
<message><source> Модуляция</source><translation> Modulation</translation></message>
<message><source>Триггер</source><translation>Trigger</translation></message>
<message><source>Вкл</source><translation>On</translation></message>
<message><source>Низ</source><translation>Low</translation></message>
<message><source>Верх</source><translation>High</translation></message>
<message><source>Управление группой</source><translation>Group control</translation></message>
<message><source>Напор группы</source><translation>Group head</translation></message>
<message><source>Ампл. волны</source><translation>Wave ampl.</translation></message>
<message><source>Фаза волны</source><translation>Wave phase</translation></message>
<message><source>Базовые значения [%]</source><translation>Base values [%]</translation></message>
<message><source>   Ампл.  [%]</source><translation>   Ampl.  [%]</translation></message>
<message><source>Период [доли]</source><translation>Period [beats]</translation></message>
<message><source>Фаза  [0,1,2,3]</source><translation>Phase  [0,1,2,3]</translation></message>
<message><source>Задержка [доли]</source><translation>Delay [beats]</translation></message>
<message><source>Длина [доли]</source><translation>Length [beats]</translation></message>
<message><source>Без звука</source><translation>No sound</translation></message>
<message><source>Sinhronization</source><translation>Synchronisation</translation></message>
<message><source>По звуковой дорожке</source><translation>By the sound track</translation></message>
<message><source>Сцена:%1 / Группа:%2</source><translation>Scene:%1 / Group:%2</translation></message>
<message><source>Сцена:%1 / Группа: все</source><translation>Scene:%1 / Group: all</translation></message>
<message><source>Сдвиг звука, мс:</source><translation>Sound offset, ms:</translation></message>
<message><source>Щелчок по долям</source><translation>Click on the beats</translation></message>
<message><source>Разметить программу по долям</source><translation>Lay the program out on the beats</translation></message>
<message><source>Подогнать сцену к долям</source><translation>Fit the scene to the beats</translation></message>
<message><source>Доли...</source><translation>Beats...</translation></message>
<message><source>Нет долей</source><translation>No beats</translation></message>
<message><source>Найти доли заново</source><translation>Find the beats again</translation></message>
<message><source>Двойная доля</source><translation>Double beat</translation></message>
<message><source>Половина доли</source><translation>Half beat</translation></message>
<message><source>Сдвинуть все на -10 мс</source><translation>Shift all by -10 ms</translation></message>
<message><source>Сдвинуть все на +10 мс</source><translation>Shift all by +10 ms</translation></message>
<message><source>Темп по долям</source><translation>Tempo from the beats</translation></message>
<message><source>Поиск долей...</source><translation>Looking for the beats...</translation></message>
<message><source>Доли не найдены</source><translation>No beats found</translation></message>
<message><source>Долей: %1, %2 BPM, уверенность %3</source><translation>Beats: %1, %2 BPM, confidence %3</translation></message>
</context>
<context><name>frmProgrKam</name>
<message><source>  Программа движения камеры</source><translation>  Camera motion program</translation></message>
<message><source>Сцена:</source><translation>Scene:</translation></message>
<message><source>Кадр:</source><translation>Frame:</translation></message>
<message><source>  Длина   сцены [кадры]</source><translation>  Scene   length [frames]</translation></message>
<message><source>Всего:</source><translation>Total:</translation></message>
<message><source>  К-во        повторов [раз]</source><translation>  Number of   repeats [times]</translation></message>
<message><source>Вращение</source><translation>Rotation</translation></message>
<message><source>Удаленность</source><translation>Distance</translation></message>
<message><source>Высота</source><translation>Height</translation></message>
<message><source>Базовые значения </source><translation>Base values </translation></message>
<message><source>   Ампл.  [метры]</source><translation>   Ampl.  [metres]</translation></message>
<message><source>Период [кадры]</source><translation>Period [frames]</translation></message>
<message><source> Модуляция</source><translation> Modulation</translation></message>
<message><source>Фаза  [0,1,2,3]</source><translation>Phase  [0,1,2,3]</translation></message>
<message><source>Задержка [доли]</source><translation>Delay [beats]</translation></message>
<message><source>Длина [доли]</source><translation>Length [beats]</translation></message>
<message><source>Запись</source><translation>Record</translation></message>
<message><source>не записано</source><translation>not written</translation></message>
</context>
<context><name>frmCom</name>
<message><source>  Коммуникации</source><translation>  Communications</translation></message>
<message><source>Режим</source><translation>Mode</translation></message>
<message><source>Режим порта</source><translation>Port mode</translation></message>
<message><source>Число не прочитанных байт в буфере In:</source><translation>Unread bytes in the In buffer:</translation></message>
<message><source>Событие:</source><translation>Event:</translation></message>
<message><source>Принятое слово:</source><translation>Word received:</translation></message>
<message><source>Автономно</source><translation>Stand-alone</translation></message>
<message><source>Соединение через COM:</source><translation>Link through COM:</translation></message>
<message><source>Передача</source><translation>Transmit</translation></message>
<message><source>Прием</source><translation>Receive</translation></message>
<message><source>COM %1 открыт</source><translation>COM %1 open</translation></message>
<message><source>COM %1: %2</source><translation>COM %1: %2</translation></message>
<message><source>В буфере нет данных</source><translation>No data in the buffer</translation></message>
<message><source>Порт закрыт</source><translation>Port closed</translation></message>
<message><source>Ошибка порта: %1</source><translation>Port error: %1</translation></message>
<message><source>Ошибка передачи</source><translation>Transmission error</translation></message>
<message><source>Ошибка передачи: %1</source><translation>Transmission error: %1</translation></message>
<message><source>нет последовательного порта</source><translation>no serial port</translation></message>
<message><source>порт %1 не найден</source><translation>port %1 not found</translation></message>
</context>
<context><name>frmDmx</name>
<message><source>  Выход DMX</source><translation>  DMX output</translation></message>
<message><source>Адрес:</source><translation>Address:</translation></message>
<message><source>Вселенная:</source><translation>Universe:</translation></message>
<message><source>Задержка, мс</source><translation>Delay, ms</translation></message>
<message><source>Упреждение по высоте струи</source><translation>Lead by the jet's height</translation></message>
<message><source>Выкл</source><translation>Off</translation></message>
<message><source>Поиск узла: %1</source><translation>Looking up the node: %1</translation></message>
<message><source>Отправлено пакетов: %1</source><translation>Packets sent: %1</translation></message>
<message><source>Ошибка отправки: %1</source><translation>Send error: %1</translation></message>
<message><source>нет сети</source><translation>no network</translation></message>
<message><source>пакет не отправлен</source><translation>packet not sent</translation></message>
<message><source>Задержка: целое число мс от -%1 до %2</source><translation>Delay: a whole number of ms from -%1 to %2</translation></message>
<message><source>Вселенная Art-Net: от 0 до %1</source><translation>Art-Net universe: 0 to %1</translation></message>
<message><source>Вселенная sACN: от %1 до %2</source><translation>sACN universe: %1 to %2</translation></message>
<message><source>Нет адреса получателя</source><translation>No receiver address</translation></message>
<message><source>Неверный адрес: %1</source><translation>Wrong address: %1</translation></message>
<message><source>Адреса перекрываются: строки %1 и %2</source><translation>Addresses overlap: rows %1 and %2</translation></message>
<message><source>Узлы Art-Net:</source><translation>Art-Net nodes:</translation></message>
<message><source>Найти узлы</source><translation>Find nodes</translation></message>
</context>
<context><name>frmTimecode</name>
<message><source>  Тайм-код</source><translation>  Timecode</translation></message>
<message><source>Выход</source><translation>Output</translation></message>
<message><source>Источник</source><translation>Source</translation></message>
<message><source>Частота кадров:</source><translation>Frame rate:</translation></message>
<message><source>Смещение:</source><translation>Offset:</translation></message>
<message><source>Свободный ход, кадров:</source><translation>Freewheel, frames:</translation></message>
<message><source>По умолчанию</source><translation>Default</translation></message>
<message><source>LTC (звук)</source><translation>LTC (audio)</translation></message>
<message><source>MIDI недоступен: нет порта</source><translation>MIDI unavailable: no port</translation></message>
<message><source>Нет</source><translation>None</translation></message>
<message><source>MIDI недоступен: %1</source><translation>MIDI unavailable: %1</translation></message>
<message><source>нет порта</source><translation>no port</translation></message>
<message><source>нет сигнала</source><translation>no signal</translation></message>
<message><source>Смещение: ЧЧ:ММ:СС:КК</source><translation>Offset: HH:MM:SS:FF</translation></message>
<message><source>Свободный ход: целое число кадров от 0 до %1</source><translation>Freewheel: a whole number of frames from 0 to %1</translation></message>
<message><source>нет сети</source><translation>no network</translation></message>
<message><source>нет входа</source><translation>no input</translation></message>
<message><source>LTC: нет звукового выхода</source><translation>LTC: no sound output</translation></message>
<message><source>MIDI: порт «Quillon Timecode»</source><translation>MIDI: port «Quillon Timecode»</translation></message>
<message><source>Синхронизация</source><translation>Locked</translation></message>
<message><source>Свободный ход</source><translation>Freewheel</translation></message>
<message><source>Art-Net: нет адреса</source><translation>Art-Net: no address</translation></message>
<message><source>Записать WAV с LTC...</source><translation>Write WAV with LTC...</translation></message>
<message><source>Звук с тайм-кодом LTC</source><translation>Sound with LTC timecode</translation></message>
<message><source>Идёт запись звука...</source><translation>Writing the sound...</translation></message>
<message><source>Записан звук с LTC: кадров %1</source><translation>Sound with LTC written: %1 frames</translation></message>
</context>
<context><name>common</name>
<message><source>Сообщение</source><translation>Message</translation></message>
<message><source>Ошибка!  Файл %1 не сохранён: путь к изображению фона содержит перевод строки</source><translation>Error!  File %1 was not saved: the background picture's path holds a line break</translation></message>
<message><source>Ошибка!  Файл %1 не сохранён: запись файлов недоступна</source><translation>Error!  File %1 was not saved: files cannot be written</translation></message>
<message><source>Ошибка!  Файл %1 не сохранён: %2</source><translation>Error!  File %1 was not saved: %2</translation></message>
<message><source>Изображение фона %1 не загружено; программа фонтана загружена без него</source><translation>The background picture %1 was not loaded; the fountain program was loaded without it</translation></message>
<message><source>Звуковой файл %1 слишком длинный: шкала программы вмещает не больше %2 кадров (%3 при кадре %4 мс)</source><translation>The sound file %1 is too long: the program's time line holds at most %2 frames (%3 at a frame of %4 ms)</translation></message>
<message><source>Не удалось открыть звуковой файл %1: звуковое устройство его не принимает</source><translation>Cannot open the sound file %1: the sound device does not take it</translation></message>
<message><source>Не удалось открыть звуковой файл %1: %2</source><translation>Cannot open the sound file %1: %2</translation></message>
<message><source>Длительность доли должна быть числом от 200 до 3000 мс: %1</source><translation>A beat's length must be a number from 200 to 3000 ms: %1</translation></message>
<message><source>«%1»: эта функция пока недоступна.</source><translation>"%1": this feature is not available yet.</translation></message>
<message><source>Ошибка!  Неизвестный файл !  %1</source><translation>Error!  Unknown file!  %1</translation></message>
<message><source>Не удалось сохранить изображение %1 (%2)</source><translation>Cannot save the picture %1 (%2)</translation></message>
<message><source>Не удалось сохранить изображение %1</source><translation>Cannot save the picture %1</translation></message>
<message><source>Не удалось создать TPL файл %1 (%2)</source><translation>Cannot create the TPL file %1 (%2)</translation></message>
<message><source>Не удалось создать TPL файл %1</source><translation>Cannot create the TPL file %1</translation></message>
<message><source>Не удалось записать TPL файл %1. Запись остановлена.</source><translation>Cannot write the TPL file %1. Recording stopped.</translation></message>
<message><source>Не удалось записать кадр анимации %1 (%2). Анимация выключена.</source><translation>Cannot write the animation frame %1 (%2). Animation switched off.</translation></message>
<message><source>Не удалось записать кадр анимации %1. Анимация выключена.</source><translation>Cannot write the animation frame %1. Animation switched off.</translation></message>
<message><source>нет записи файлов</source><translation>files cannot be written</translation></message>
<message><source>Ошибка!  Файл %1 не прочитан: %2</source><translation>Error!  File %1 was not read: %2</translation></message>
<message><source>Ошибка!  Файл %1 не загружен: он слишком велик для файла программы фонтана</source><translation>Error!  File %1 was not loaded: it is too large for a fountain program file</translation></message>
<message><source>Ошибка!  Файл %1 не загружен, ничего не изменено.  Строка %2 (%3): %4</source><translation>Error!  File %1 was not loaded, nothing was changed.  Line %2 (%3): %4</translation></message>
<message><source>Ошибка!  Файл %1 не загружен, ничего не изменено.  Строка %2: %3</source><translation>Error!  File %1 was not loaded, nothing was changed.  Line %2: %3</translation></message>
<message><source>заголовок файла</source><translation>the file header</translation></message>
<message><source>путь к изображению фона</source><translation>the background picture's path</translation></message>
<message><source>проект, значение %1 (%2)</source><translation>project, value %1 (%2)</translation></message>
<message><source>проект, значение %1 (резерв)</source><translation>project, value %1 (reserved)</translation></message>
<message><source>группа %1, значение %2 (%3)</source><translation>group %1, value %2 (%3)</translation></message>
<message><source>группа %1, значение %2 (резерв)</source><translation>group %1, value %2 (reserved)</translation></message>
<message><source>сцена %1, параметр %2 (%3), группа %4</source><translation>scene %1, parameter %2 (%3), group %4</translation></message>
<message><source>сцена %1, параметр %2 (резерв), группа %3</source><translation>scene %1, parameter %2 (reserved), group %3</translation></message>
<message><source>сцена камеры %1, параметр %2 (%3)</source><translation>camera scene %1, parameter %2 (%3)</translation></message>
<message><source>сцена камеры %1, параметр %2 (резерв)</source><translation>camera scene %1, parameter %2 (reserved)</translation></message>
<message><source>файл обрывается раньше времени</source><translation>the file ends too early</translation></message>
<message><source>нет закрывающей кавычки: %1</source><translation>no closing quote: %1</translation></message>
<message><source>файл обрывается посреди строки</source><translation>the file ends in the middle of a line</translation></message>
<message><source>ожидалось целое число, а записано «%1»</source><translation>a whole number was expected, but «%1» is written</translation></message>
<message><source>лишние данные после последнего значения</source><translation>extra data after the last value</translation></message>
<message><source>число %1 не помещается в 32 бита</source><translation>the number %1 does not fit into 32 bits</translation></message>
<message><source>это не обычный файл</source><translation>this is not a regular file</translation></message>
<message><source>файл не открывается</source><translation>the file does not open</translation></message>
<message><source>ошибка чтения</source><translation>read error</translation></message>
<message><source>это не файл</source><translation>this is not a file</translation></message>
<message><source>неверный заголовок файла</source><translation>wrong file header</translation></message>
<message><source>в файле нет звука</source><translation>the file holds no sound</translation></message>
<message><source>данные не читаются</source><translation>the data cannot be read</translation></message>
<message><source>Ошибка при открытии COM-буфера</source><translation>Error opening the COM buffer</translation></message>
<message><source>Ошибка при открытии Z-буфера</source><translation>Error opening the Z buffer</translation></message>
<message><source>Не определена конечная сцена. По умолчанию конечная сцена №100 </source><translation>No end scene is set. The end scene is No. 100 by default </translation></message>
<message><source>Число кадров в программе не должно быть больше 32000 </source><translation>A program must not have more than 32000 frames </translation></message>
<message><source>Язык %1 недоступен: перевод не найден</source><translation>Language %1 is not available: no translation was found</translation></message>
<message><source>%1(сброс)</source><translation>%1 (reset)</translation></message>
<message><source>«%1» — не число</source><translation>"%1" is not a number</translation></message>
<message><source>Значение %1 вне пределов: от %2 до %3</source><translation>The value %1 is out of range: %2 to %3</translation></message>
<message><source>Цвет подсветки группы</source><translation>The group's light colour</translation></message>
<message><source>%1; двойной щелчок — ввести значение</source><translation>%1; double-click to type a value</translation></message>
<message><source>%1 от %2 до %3</source><translation>%1 from %2 to %3</translation></message>
<message><source>Цвет подсветки из палитры</source><translation>The light colour from a colour chooser</translation></message>
<message><source>Прорежено: 1 капля из %1</source><translation>Thinned: 1 drop of %1</translation></message>
<message><source>Звуковой файл</source><translation>Sound file</translation></message>
<message><source>Звук</source><translation>Sound</translation></message>
<message><source>Все файлы</source><translation>All files</translation></message>
<message><source>Сохранить изображение</source><translation>Save the picture</translation></message>
<message><source>Папка кадров анимации</source><translation>Folder of the animation frames</translation></message>
<message><source>Создать TPL файл</source><translation>Make a TPL file</translation></message>
<message><source>Загрузить программу фонтана</source><translation>Open a fountain program</translation></message>
<message><source>Сохранить программу фонтана</source><translation>Save the fountain program</translation></message>
<message><source>Проект (*.qln)</source><translation>Project (*.qln)</translation></message>
<message><source>Изображение фона %1 не загружено: %2</source><translation>The background picture %1 was not loaded: %2</translation></message>
<message><source>файл не найден</source><translation>file not found</translation></message>
<message><source>Программа ffmpeg не найдена, видео не может быть записано. Установите пакет Debian «ffmpeg» (apt install ffmpeg) или выберите формат «Последовательность PNG».</source><translation>The ffmpeg program was not found, so no video can be written. Install the Debian package "ffmpeg" (apt install ffmpeg) or choose the "PNG sequence" format.</translation></message>
<message><source>Программа ffmpeg не найдена, звук не может быть записан. Установите пакет Debian «ffmpeg» (apt install ffmpeg).</source><translation>The ffmpeg program was not found, so no sound can be written. Install the Debian package "ffmpeg" (apt install ffmpeg).</translation></message>
<message><source>Не выбран файл для записи звука</source><translation>No file chosen to write the sound to</translation></message>
<message><source>Не удалось записать тайм-код LTC в %1</source><translation>Could not write the LTC timecode to %1</translation></message>
<message><source>Не удалось записать звук %1</source><translation>Could not write the sound %1</translation></message>
<message><source>Сохранить изменения в %1?</source><translation>Save the changes to %1?</translation></message>
<message><source>Без имени</source><translation>Untitled</translation></message>
<message><source>Значения редактора не записаны. Записать их перед сменой сцены или группы?</source><translation>The editor's values are not written. Write them before leaving this scene or group?</translation></message>
<message><source>Значения программы камеры не записаны. Записать их перед сменой сцены?</source><translation>The camera program's values are not written. Write them before leaving this scene?</translation></message>
<message><source>Запись</source><translation>Write</translation></message>
<message><source>Не записывать</source><translation>Discard</translation></message>
<message><source>Отмена</source><translation>Cancel</translation></message>
<message><source>%1 (%2) — от %3 до %4</source><translation>%1 (%2): %3 to %4</translation></message>
<message><source>%1 — от %2 до %3</source><translation>%1: %2 to %3</translation></message>
<message><source>%1 (%2)</source><translation>%1 (%2)</translation></message>
<message><source>%1 группы %2</source><translation>%1 of group %2</translation></message>
<message><source>%1 группы %2, сцена %3</source><translation>%1 of group %2, scene %3</translation></message>
<message><source>%1, сцена %2</source><translation>%1, scene %2</translation></message>
<message><source>%1, сцена камеры %2</source><translation>%1, camera scene %2</translation></message>
<message><source>Расположение насадков</source><translation>Nozzle layout</translation></message>
<message><source>Число насадков</source><translation>Number of nozzles</translation></message>
<message><source>Тип струи</source><translation>Stream type</translation></message>
<message><source>Диаметр струи</source><translation>Jet diameter</translation></message>
<message><source>Высота струи</source><translation>Jet height</translation></message>
<message><source>Угол A</source><translation>Angle A</translation></message>
<message><source>Инверсия угла A</source><translation>Inverted angle A</translation></message>
<message><source>Угол B</source><translation>Angle B</translation></message>
<message><source>Коррекция напора по насадкам</source><translation>Head correction by nozzle</translation></message>
<message><source>Красный подсветки</source><translation>Red of the light</translation></message>
<message><source>Зелёный подсветки</source><translation>Green of the light</translation></message>
<message><source>Синий подсветки</source><translation>Blue of the light</translation></message>
<message><source>Цвет подсветки</source><translation>Light colour</translation></message>
<message><source>Скорость</source><translation>Speed</translation></message>
<message><source>Распушивание Kv1</source><translation>Fluffing Kv1</translation></message>
<message><source>Распушивание Ka1</source><translation>Fluffing Ka1</translation></message>
<message><source>Распушивание Kv2</source><translation>Fluffing Kv2</translation></message>
<message><source>Распушивание Ka2</source><translation>Fluffing Ka2</translation></message>
<message><source>Плотность струи</source><translation>Jet density</translation></message>
<message><source>Наклон вида</source><translation>View tilt</translation></message>
<message><source>Заполнение струи</source><translation>Jet filling</translation></message>
<message><source>Тип насадка</source><translation>Nozzle type</translation></message>
<message><source>Соло</source><translation>Solo</translation></message>
<message><source>Текущая группа</source><translation>Current group</translation></message>
<message><source>Период кадров</source><translation>Frame period</translation></message>
<message><source>Удаление камеры</source><translation>Camera distance</translation></message>
<message><source>Высота камеры</source><translation>Camera height</translation></message>
<message><source>Наклон камеры</source><translation>Camera tilt</translation></message>
<message><source>Увеличение</source><translation>Zoom</translation></message>
<message><source>Сдвиг вида по X</source><translation>View shift X</translation></message>
<message><source>Сдвиг вида по Y</source><translation>View shift Y</translation></message>
<message><source>Камера в центр</source><translation>Camera at the centre</translation></message>
<message><source>Движение камеры</source><translation>Camera movement</translation></message>
<message><source>Начальный поворот камеры</source><translation>Camera start turn</translation></message>
<message><source>Форма бассейна</source><translation>Pool shape</translation></message>
<message><source>Размер бассейна</source><translation>Pool size</translation></message>
<message><source>Поворот бассейна</source><translation>Pool rotation</translation></message>
<message><source>Число сторон бассейна</source><translation>Number of pool sides</translation></message>
<message><source>Сдвиг бассейна по X</source><translation>Pool shift X</translation></message>
<message><source>Сдвиг бассейна по Y</source><translation>Pool shift Y</translation></message>
<message><source>Сдвиг бассейна по Z</source><translation>Pool shift Z</translation></message>
<message><source>Фон вида</source><translation>View background</translation></message>
<message><source>Вид фонтана</source><translation>Fountain view</translation></message>
<message><source>Закрыть окно</source><translation>Close the window</translation></message>
<message><source>Пуск программы</source><translation>Start of the program</translation></message>
<message><source>Стоп программы</source><translation>Stop of the program</translation></message>
<message><source>Повтор программы</source><translation>Program repeat</translation></message>
<message><source>Повтор сцены</source><translation>Scene repeat</translation></message>
<message><source>Текущая сцена</source><translation>Current scene</translation></message>
<message><source>Доля</source><translation>Beat</translation></message>
<message><source>Длительность доли</source><translation>Beat length</translation></message>
<message><source>Отстукивание долей</source><translation>Beat tapping</translation></message>
<message><source>Темп всех сцен</source><translation>Tempo of every scene</translation></message>
<message><source>Метроном</source><translation>Metronome</translation></message>
<message><source>Сцена редактора</source><translation>Scene in the editor</translation></message>
<message><source>Конечная сцена</source><translation>End scene</translation></message>
<message><source>Длина доли</source><translation>Beat length</translation></message>
<message><source>Число повторов</source><translation>Number of repeats</translation></message>
<message><source>Длина сцены</source><translation>Scene length</translation></message>
<message><source>Копирование группы</source><translation>Group copy</translation></message>
<message><source>Копирование сцены</source><translation>Scene copy</translation></message>
<message><source>Замена из буфера</source><translation>Replace from the clipboard</translation></message>
<message><source>Вставка из буфера</source><translation>Insert from the clipboard</translation></message>
<message><source>Запись сцены</source><translation>Scene write</translation></message>
<message><source>Число волн</source><translation>Number of waves</translation></message>
<message><source>Направление волны</source><translation>Wave direction</translation></message>
<message><source>Период волны</source><translation>Wave period</translation></message>
<message><source>Задержка волны</source><translation>Wave delay</translation></message>
<message><source>Длина движения волны</source><translation>Wave movement length</translation></message>
<message><source>Фаза движения волны</source><translation>Wave movement phase</translation></message>
<message><source>База напора</source><translation>Base of the head</translation></message>
<message><source>База амплитуды волны</source><translation>Base of the wave amplitude</translation></message>
<message><source>База фазы волны</source><translation>Base of the wave phase</translation></message>
<message><source>Размах напора</source><translation>Swing of the head</translation></message>
<message><source>Размах амплитуды волны</source><translation>Swing of the wave amplitude</translation></message>
<message><source>Размах фазы волны</source><translation>Swing of the wave phase</translation></message>
<message><source>Период напора</source><translation>Period of the head</translation></message>
<message><source>Период амплитуды волны</source><translation>Period of the wave amplitude</translation></message>
<message><source>Период фазы волны</source><translation>Period of the wave phase</translation></message>
<message><source>Фаза напора</source><translation>Phase of the head</translation></message>
<message><source>Фаза амплитуды волны</source><translation>Phase of the wave amplitude</translation></message>
<message><source>Фаза фазы волны</source><translation>Phase of the wave phase</translation></message>
<message><source>Задержка напора</source><translation>Delay of the head</translation></message>
<message><source>Задержка амплитуды волны</source><translation>Delay of the wave amplitude</translation></message>
<message><source>Задержка фазы волны</source><translation>Delay of the wave phase</translation></message>
<message><source>Длина напора</source><translation>Length of the head</translation></message>
<message><source>Длина амплитуды волны</source><translation>Length of the wave amplitude</translation></message>
<message><source>Длина фазы волны</source><translation>Length of the wave phase</translation></message>
<message><source>Триггер</source><translation>Trigger</translation></message>
<message><source>Нижний порог триггера</source><translation>Trigger low threshold</translation></message>
<message><source>Верхний порог триггера</source><translation>Trigger high threshold</translation></message>
<message><source>Управление группой</source><translation>Group control</translation></message>
<message><source>Шкала программы</source><translation>Program time line</translation></message>
<message><source>Позиция звука</source><translation>Sound position</translation></message>
<message><source>Звуковая дорожка</source><translation>Sound track</translation></message>
<message><source>Синхронизация со звуком</source><translation>Sync with the sound</translation></message>
<message><source>Дорожка долей</source><translation>Beat track</translation></message>
<message><source>Уменьшение дорожки</source><translation>Track zoom out</translation></message>
<message><source>Увеличение дорожки</source><translation>Track zoom in</translation></message>
<message><source>Высота волны</source><translation>Wave height</translation></message>
<message><source>Прокрутка дорожки</source><translation>Track scroll</translation></message>
<message><source>Щелчок по долям</source><translation>Beat click</translation></message>
<message><source>Подгонка сцены</source><translation>Scene fit</translation></message>
<message><source>Разметка программы</source><translation>Program layout</translation></message>
<message><source>Сдвиг звука</source><translation>Sound offset</translation></message>
<message><source>Доли дорожки</source><translation>Track beats</translation></message>
<message><source>Сцена камеры</source><translation>Camera scene</translation></message>
<message><source>Конец сцены камеры</source><translation>Camera scene end</translation></message>
<message><source>Длина сцены камеры</source><translation>Camera scene length</translation></message>
<message><source>Повторы сцены камеры</source><translation>Camera scene repeats</translation></message>
<message><source>База вращения камеры</source><translation>Camera rotation base</translation></message>
<message><source>База удаления камеры</source><translation>Camera distance base</translation></message>
<message><source>База высоты камеры</source><translation>Camera height base</translation></message>
<message><source>Направление вращения камеры</source><translation>Camera rotation direction</translation></message>
<message><source>Размах удаления камеры</source><translation>Camera distance swing</translation></message>
<message><source>Размах высоты камеры</source><translation>Camera height swing</translation></message>
<message><source>Период вращения камеры</source><translation>Camera rotation period</translation></message>
<message><source>Период удаления камеры</source><translation>Camera distance period</translation></message>
<message><source>Период высоты камеры</source><translation>Camera height period</translation></message>
<message><source>Фаза модуляции камеры</source><translation>Camera modulation phase</translation></message>
<message><source>Задержка модуляции камеры</source><translation>Camera modulation delay</translation></message>
<message><source>Длина модуляции камеры</source><translation>Camera modulation length</translation></message>
<message><source>Запись сцены камеры</source><translation>Camera scene write</translation></message>
<message><source>Номер COM-порта</source><translation>COM port number</translation></message>
<message><source>Режим связи</source><translation>Link mode</translation></message>
<message><source>Режим порта</source><translation>Port mode</translation></message>
<message><source>Протокол DMX</source><translation>DMX protocol</translation></message>
<message><source>Адрес узла</source><translation>Node address</translation></message>
<message><source>Вселенная</source><translation>Universe</translation></message>
<message><source>Задержка вывода</source><translation>Output delay</translation></message>
<message><source>Упреждение по высоте струи</source><translation>Lead by jet height</translation></message>
<message><source>Поиск узлов</source><translation>Node search</translation></message>
<message><source>Найденные узлы</source><translation>Nodes found</translation></message>
<message><source>Устройства</source><translation>Devices</translation></message>
<message><source>Тип устройства</source><translation>Device kind</translation></message>
<message><source>Группа устройства</source><translation>Device group</translation></message>
<message><source>Первая форсунка</source><translation>First nozzle</translation></message>
<message><source>Последняя форсунка</source><translation>Last nozzle</translation></message>
<message><source>Вселенная устройства</source><translation>Device universe</translation></message>
<message><source>Адрес устройства</source><translation>Device address</translation></message>
<message><source>Один канал на группу</source><translation>One channel per group</translation></message>
<message><source>Два канала</source><translation>Two channels</translation></message>
<message><source>Порог</source><translation>Threshold</translation></message>
<message><source>Минимум</source><translation>Minimum</translation></message>
<message><source>Максимум</source><translation>Maximum</translation></message>
<message><source>Разгон</source><translation>Ramp</translation></message>
<message><source>Режим устройства</source><translation>Device mode</translation></message>
<message><source>Следует за напором</source><translation>Follows the head</translation></message>
<message><source>Задержка устройства</source><translation>Device latency</translation></message>
<message><source>Добавление устройства</source><translation>Device added</translation></message>
<message><source>Удаление устройства</source><translation>Device deleted</translation></message>
<message><source>Раскладка как сейчас</source><translation>Default patch</translation></message>
<message><source>Экспорт раскладки</source><translation>Patch export</translation></message>
<message><source>Вселенная монитора</source><translation>Monitored universe</translation></message>
<message><source>Каналы вселенной</source><translation>Channels of the universe</translation></message>
<message><source>Режим проверки</source><translation>Test mode</translation></message>
<message><source>Номер для проверки</source><translation>Number to test</translation></message>
<message><source>Значение проверки</source><translation>Test value</translation></message>
<message><source>Формат вывода</source><translation>Output format</translation></message>
<message><source>Файл или папка вывода</source><translation>Output file or folder</translation></message>
<message><source>Выбор файла</source><translation>File choice</translation></message>
<message><source>Размер кадра</source><translation>Frame size</translation></message>
<message><source>Ширина кадра</source><translation>Frame width</translation></message>
<message><source>Высота кадра</source><translation>Frame height</translation></message>
<message><source>Что выводить</source><translation>What to export</translation></message>
<message><source>Первая сцена</source><translation>First scene</translation></message>
<message><source>Последняя сцена</source><translation>Last scene</translation></message>
<message><source>Качество видео</source><translation>Video quality</translation></message>
<message><source>Вид вывода</source><translation>View to export</translation></message>
<message><source>Со звуковой дорожкой</source><translation>With the sound track</translation></message>
<message><source>С программой камеры</source><translation>With the camera program</translation></message>
<message><source>Начать экспорт</source><translation>Start the export</translation></message>
<message><source>Частота кадров тайм-кода</source><translation>Timecode frame rate</translation></message>
<message><source>Смещение тайм-кода</source><translation>Timecode offset</translation></message>
<message><source>Выход Art-Net</source><translation>Art-Net output</translation></message>
<message><source>Выход MTC</source><translation>MTC output</translation></message>
<message><source>Выход LTC</source><translation>LTC output</translation></message>
<message><source>Звуковой выход LTC</source><translation>LTC sound output</translation></message>
<message><source>Источник тайм-кода</source><translation>Timecode source</translation></message>
<message><source>Свободный ход</source><translation>Freewheel</translation></message>
<message><source>Открыть окно параметров струй группы</source><translation>Open the window of the group&apos;s jets</translation></message>
<message><source>Показывать текущую группу</source><translation>Show the current group</translation></message>
<message><source>Показывать только текущую группу</source><translation>Show the current group only</translation></message>
<message><source>Направить камеру в центр фонтана</source><translation>Aim the camera at the centre of the fountain</translation></message>
<message><source>Камера движется по программе камеры</source><translation>The camera moves by the camera program</translation></message>
<message><source>Вернуть камеру в начальный поворот</source><translation>Turn the camera back to its start</translation></message>
<message><source>Вид: перетаскивание поднимает камеру, колесо увеличивает, Ctrl+колесо приближает, Shift+перетаскивание сдвигает, двойной щелчок возвращает</source><translation>View: drag to raise the camera, wheel to zoom, Ctrl+wheel to come nearer, Shift+drag to shift, double-click to reset</translation></message>
<message><source>Запустить программу фонтана</source><translation>Start the fountain program</translation></message>
<message><source>Остановить программу фонтана</source><translation>Stop the fountain program</translation></message>
<message><source>Начинать программу снова после конечной сцены</source><translation>Start the program again after the end scene</translation></message>
<message><source>Повторять текущую сцену</source><translation>Repeat the current scene</translation></message>
<message><source>Номер доли; двойной щелчок открывает редактор программы</source><translation>Beat number; a double-click opens the program editor</translation></message>
<message><source>Длительность доли: введите или отстучите</source><translation>Beat length: type it or tap it</translation></message>
<message><source>Нажимайте в такт: измеряет длительность доли</source><translation>Click in time: measures the beat length</translation></message>
<message><source>Задать эту длительность доли всем сценам</source><translation>Set this beat length for every scene</translation></message>
<message><source>Сигнал на каждой отстуканной доле</source><translation>A beep on every tapped beat</translation></message>
<message><source>Программа кончается на этой сцене</source><translation>The program ends with this scene</translation></message>
<message><source>Копировать группу сцены в буфер</source><translation>Copy the scene&apos;s group to the clipboard</translation></message>
<message><source>Копировать всю сцену в буфер</source><translation>Copy the whole scene to the clipboard</translation></message>
<message><source>Заменить сцену или группу из буфера</source><translation>Replace the scene or group from the clipboard</translation></message>
<message><source>Вставить сцену из буфера перед показанной</source><translation>Insert the scene from the clipboard before the one shown</translation></message>
<message><source>Записать показанные значения в сцену</source><translation>Write the values shown into the scene</translation></message>
<message><source>Шкала программы: щелчок переходит к месту</source><translation>Program time line: a click goes to that place</translation></message>
<message><source>Звуковая дорожка: воспроизведение, пауза, стоп</source><translation>Sound track: play, pause, stop</translation></message>
<message><source>Дорожка: перетаскивание двигает долю, двойной щелчок добавляет, колесо прокручивает</source><translation>Track: drag to move a beat, double-click to add one, wheel to scroll</translation></message>
<message><source>Уменьшить масштаб дорожки</source><translation>Zoom the track out</translation></message>
<message><source>Увеличить масштаб дорожки</source><translation>Zoom the track in</translation></message>
<message><source>Масштаб звуковой волны по высоте</source><translation>Height scale of the sound wave</translation></message>
<message><source>Щелчок на каждой доле при воспроизведении</source><translation>A click on every beat while playing</translation></message>
<message><source>Подогнать длину сцены к долям дорожки</source><translation>Fit the scene to the track&apos;s beats</translation></message>
<message><source>Разметить программу по долям дорожки</source><translation>Lay the program out on the track&apos;s beats</translation></message>
<message><source>Действия с долями дорожки</source><translation>Actions on the track&apos;s beats</translation></message>
<message><source>Закончить сцену камеры на текущем кадре</source><translation>End the camera scene at the current frame</translation></message>
<message><source>Записать показанные значения в сцену камеры</source><translation>Write the values shown into the camera scene</translation></message>
<message><source>Автономно или через COM-порт</source><translation>Stand-alone or through the COM port</translation></message>
<message><source>Передача или приём</source><translation>Sending or receiving</translation></message>
<message><source>Посылать напор раньше на время подъёма струи</source><translation>Send the head earlier by the jet&apos;s rise time</translation></message>
<message><source>Найти узлы Art-Net в сети</source><translation>Find Art-Net nodes on the network</translation></message>
<message><source>Найденные узлы: щелчок берёт адрес узла</source><translation>Nodes found: a click takes the node&apos;s address</translation></message>
<message><source>Устройства раскладки: щелчок выбирает устройство</source><translation>Devices of the patch: a click selects one</translation></message>
<message><source>16 бит: грубый и точный каналы</source><translation>16 bit: a coarse and a fine channel</translation></message>
<message><source>Добавить устройство</source><translation>Add a device</translation></message>
<message><source>Удалить выбранное устройство</source><translation>Delete the selected device</translation></message>
<message><source>Вернуть раскладку по умолчанию</source><translation>Go back to the default patch</translation></message>
<message><source>Сохранить раскладку в файл CSV</source><translation>Save the patch as a CSV file</translation></message>
<message><source>Каналы вселенной: щелчок называет канал</source><translation>Channels of the universe: a click names the channel</translation></message>
<message><source>Выбрать файл или папку вывода</source><translation>Choose the output file or folder</translation></message>
<message><source>Смещение тайм-кода: ЧЧ:ММ:СС:КК</source><translation>Timecode offset: HH:MM:SS:FF</translation></message>
<message><source>Посылать тайм-код через Art-Net</source><translation>Send the timecode through Art-Net</translation></message>
<message><source>Посылать тайм-код MIDI (MTC)</source><translation>Send MIDI timecode (MTC)</translation></message>
<message><source>Посылать тайм-код LTC на звуковой выход</source><translation>Send LTC timecode to a sound output</translation></message>
<message><source>м</source><translation>m</translation></message>
<message><source>мм</source><translation>mm</translation></message>
<message><source>град.</source><translation>deg.</translation></message>
<message><source>мс</source><translation>ms</translation></message>
<message><source>доли</source><translation>beats</translation></message>
<message><source>кадры</source><translation>frames</translation></message>
<message><source>%/с</source><translation>%/s</translation></message>
<message><source>пикс.</source><translation>px</translation></message>
<message><source>Размер</source><translation>Size</translation></message>
<message><source>Параметры струй</source><translation>Jets</translation></message>
<message><source>Поворот</source><translation>Rotation</translation></message>
<message><source>Положение по X</source><translation>Position X</translation></message>
<message><source>Положение по Y</source><translation>Position Y</translation></message>
<message><source>Положение по Z</source><translation>Position Z</translation></message>
<message><source>Показ</source><translation>Display</translation></message>
<message><source>LTC во втором канале</source><translation>LTC on the second channel</translation></message>
<message><source>Звук с LTC</source><translation>Sound with LTC</translation></message>
<message><source>Записать тайм-код LTC во второй канал звука</source><translation>Write LTC timecode on the second sound channel</translation></message>
<message><source>Записать звуковую дорожку с тайм-кодом LTC во втором канале в файл WAV</source><translation>Write the sound track with LTC timecode on its second channel to a WAV file</translation></message>
</context>
<context><name>frmVideo</name>
<message><source>  Экспорт видео</source><translation>  Export video</translation></message>
<message><source>Файл:</source><translation>File:</translation></message>
<message><source>Папка:</source><translation>Folder:</translation></message>
<message><source>Размер кадра:</source><translation>Frame size:</translation></message>
<message><source>с</source><translation>from</translation></message>
<message><source>по</source><translation>to</translation></message>
<message><source>Качество:</source><translation>Quality:</translation></message>
<message><source>Черновое</source><translation>Draft</translation></message>
<message><source>Обычное</source><translation>Normal</translation></message>
<message><source>Высокое</source><translation>High</translation></message>
<message><source>Размер окна вида</source><translation>The view's size</translation></message>
<message><source>Другой</source><translation>Other</translation></message>
<message><source>Программа камеры</source><translation>Camera program</translation></message>
<message><source>Звуковая дорожка</source><translation>Sound track</translation></message>
<message><source>Закрыть</source><translation>Close</translation></message>
<message><source>Экспорт</source><translation>Export</translation></message>
<message><source>Формат</source><translation>Format</translation></message>
<message><source>Диапазон</source><translation>Range</translation></message>
<message><source>Вид</source><translation>View</translation></message>
<message><source>Видео MP4</source><translation>MP4 video</translation></message>
<message><source>Последовательность PNG</source><translation>PNG sequence</translation></message>
<message><source>Вся программа</source><translation>The whole program</translation></message>
<message><source>Весь звуковой файл</source><translation>The whole sound track</translation></message>
<message><source>Сцены</source><translation>Scenes</translation></message>
<message><source> 3D</source><translation> 3D</translation></message>
<message><source>План</source><translation>Plan</translation></message>
<message><source>Идёт экспорт...</source><translation>Exporting...</translation></message>
<message><source>Экспорт отменён</source><translation>Export cancelled</translation></message>
<message><source>Тайм-код LTC на втором канале звука</source><translation>LTC timecode on the second audio channel</translation></message>
</context>
<context><name>language</name>
<message><source>Язык</source><translation>English</translation></message>
</context>
<context><name>frmDmxMonitor</name>
<message><source>  Монитор DMX</source><translation>  DMX monitor</translation></message>
<message><source>Проверка оборудования</source><translation>Equipment test</translation></message>
<message><source>Номер:</source><translation>Number:</translation></message>
<message><source>Вселенная:</source><translation>Universe:</translation></message>
<message><source>Значение, %:</source><translation>Value, %:</translation></message>
<message><source>Выкл</source><translation>Off</translation></message>
<message><source>Устройство</source><translation>Device</translation></message>
<message><source>Группа</source><translation>Group</translation></message>
<message><source>Все</source><translation>All</translation></message>
<message><source>По очереди</source><translation>One by one</translation></message>
</context>
<context><name>frmPatch</name>
<message><source>  Коммутация DMX</source><translation>  DMX patch</translation></message>
<message><source>Клапан</source><translation>Valve</translation></message>
<message><source>Насос (ЧП)</source><translation>Pump (VFD)</translation></message>
<message><source>Насос (ЧП, 2 канала)</source><translation>Pump (VFD, 2 channels)</translation></message>
<message><source>Прожектор RGB</source><translation>RGB light</translation></message>
<message><source>Прожектор RGBW</source><translation>RGBW light</translation></message>
<message><source>Диммер</source><translation>Dimmer</translation></message>
<message><source>Напор (как сейчас)</source><translation>Head (as now)</translation></message>
<message><source>16 бит (грубо, точно)</source><translation>16 bit (coarse, fine)</translation></message>
<message><source>Следует за напором</source><translation>Follows the head</translation></message>
<message><source>Один канал на группу</source><translation>One channel per group</translation></message>
<message><source>Добавить</source><translation>Add</translation></message>
<message><source>Как сейчас</source><translation>As now</translation></message>
<message><source>Удалить</source><translation>Delete</translation></message>
<message><source>Экспорт CSV...</source><translation>Export CSV...</translation></message>
<message><source>Адрес:</source><translation>Address:</translation></message>
<message><source>Форсунки с:</source><translation>Nozzles from:</translation></message>
<message><source>Группа:</source><translation>Group:</translation></message>
<message><source>Тип:</source><translation>Kind:</translation></message>
<message><source>по:</source><translation>to:</translation></message>
<message><source>Задержка, мс:</source><translation>Latency, ms:</translation></message>
<message><source>Макс., %:</source><translation>Max., %:</translation></message>
<message><source>Мин., %:</source><translation>Min., %:</translation></message>
<message><source>Режим:</source><translation>Mode:</translation></message>
<message><source>Разгон, %/с:</source><translation>Ramp, %/s:</translation></message>
<message><source>Адреса перекрываются: строки %1 и %2</source><translation>Addresses overlap: rows %1 and %2</translation></message>
<message><source>Как сейчас, устройств: %1</source><translation>As now, devices: %1</translation></message>
<message><source>Устройств: %1</source><translation>Devices: %1</translation></message>
<message><source>Порог, %:</source><translation>Threshold, %:</translation></message>
<message><source>Вселенная:</source><translation>Universe:</translation></message>
<message><source>%1. %2, группа %3, форсунки %4-%5, вселенная %6, адрес %7-%8 (%9 кан.)</source><translation>%1. %2, group %3, nozzles %4-%5, universe %6, address %7-%8 (%9 ch.)</translation></message>
</context>
<context><name>frmVideo</name>
<message><source>  Экспорт видео</source><translation>  Export video</translation></message>
<message><source>Файл:</source><translation>File:</translation></message>
<message><source>Размер кадра:</source><translation>Frame size:</translation></message>
<message><source>с</source><translation>from</translation></message>
<message><source>по</source><translation>to</translation></message>
<message><source>Качество:</source><translation>Quality:</translation></message>
<message><source>Черновое</source><translation>Draft</translation></message>
<message><source>Обычное</source><translation>Normal</translation></message>
<message><source>Высокое</source><translation>High</translation></message>
<message><source>Размер окна вида</source><translation>View window size</translation></message>
<message><source>Другой</source><translation>Other</translation></message>
<message><source>Программа камеры</source><translation>Camera program</translation></message>
<message><source>Звуковая дорожка</source><translation>Sound track</translation></message>
<message><source>Закрыть</source><translation>Close</translation></message>
<message><source>Экспорт</source><translation>Export</translation></message>
<message><source>Формат</source><translation>Format</translation></message>
<message><source>Диапазон</source><translation>Range</translation></message>
<message><source>Вид</source><translation>View</translation></message>
<message><source>Видео MP4</source><translation>MP4 video</translation></message>
<message><source>Последовательность PNG</source><translation>PNG sequence</translation></message>
<message><source>Вся программа</source><translation>Whole program</translation></message>
<message><source>Сцены</source><translation>Scenes</translation></message>
<message><source>План</source><translation>Plan</translation></message>
</context>
</TS>
