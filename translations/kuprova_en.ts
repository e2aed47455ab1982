<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>core</name>
    <message>
        <source>No such file or directory</source>
        <translation>No such file or directory</translation>
    </message>
    <message>
        <source>Permission denied</source>
        <translation>Permission denied</translation>
    </message>
    <message>
        <source>Operation not permitted</source>
        <translation>Operation not permitted</translation>
    </message>
    <message>
        <source>No space left on device</source>
        <translation>No space left on device</translation>
    </message>
    <message>
        <source>Disk quota exceeded</source>
        <translation>Disk quota exceeded</translation>
    </message>
    <message>
        <source>Read-only file system</source>
        <translation>Read-only file system</translation>
    </message>
    <message>
        <source>Is a directory</source>
        <translation>Is a directory</translation>
    </message>
    <message>
        <source>Not a directory</source>
        <translation>Not a directory</translation>
    </message>
    <message>
        <source>File exists</source>
        <translation>File exists</translation>
    </message>
    <message>
        <source>Input/output error</source>
        <translation>Input/output error</translation>
    </message>
    <message>
        <source>File name too long</source>
        <translation>File name too long</translation>
    </message>
    <message>
        <source>Too many open files</source>
        <translation>Too many open files</translation>
    </message>
    <message>
        <source>Too many open files in system</source>
        <translation>Too many open files in system</translation>
    </message>
    <message>
        <source>Cannot allocate memory</source>
        <translation>Cannot allocate memory</translation>
    </message>
    <message>
        <source>Too many levels of symbolic links</source>
        <translation>Too many levels of symbolic links</translation>
    </message>
    <message>
        <source>Device or resource busy</source>
        <translation>Device or resource busy</translation>
    </message>
    <message>
        <source>Text file busy</source>
        <translation>Text file busy</translation>
    </message>
    <message>
        <source>File too large</source>
        <translation>File too large</translation>
    </message>
    <message>
        <source>Invalid cross-device link</source>
        <translation>Invalid cross-device link</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>cannot open file: %1</source>
        <translation>cannot open file: %1</translation>
    </message>
    <message>
        <source>cannot read file: %1</source>
        <translation>cannot read file: %1</translation>
    </message>
    <message>
        <source>cannot create file: %1</source>
        <translation>cannot create file: %1</translation>
    </message>
    <message>
        <source>cannot write file: %1</source>
        <translation>cannot write file: %1</translation>
    </message>
    <message>
        <source>cannot replace file: %1</source>
        <translation>cannot replace file: %1</translation>
    </message>
    <message>
        <source>is a folder, not a file</source>
        <translation>is a folder, not a file</translation>
    </message>
    <message>
        <source>cannot create file: is a folder</source>
        <translation>cannot create file: is a folder</translation>
    </message>
    <message>
        <source>write after close</source>
        <translation>write after close</translation>
    </message>
    <message>
        <source>file was not opened</source>
        <translation>file was not opened</translation>
    </message>
    <message>
        <source>element %1 of %2</source>
        <translation>element %1 of %2</translation>
    </message>
    <message>
        <source>file ends inside %1</source>
        <translation>file ends inside %1</translation>
    </message>
    <message>
        <source>%1: negative %2 count (%3)</source>
        <translation>%1: negative %2 count (%3)</translation>
    </message>
    <message>
        <source>%1: %2 count %3 exceeds the list capacity of %4</source>
        <translation>%1: %2 count %3 exceeds the list capacity of %4</translation>
    </message>
    <message>
        <source>group id</source>
        <translation>group id</translation>
    </message>
    <message>
        <source>vertex</source>
        <translation>vertex</translation>
    </message>
    <message>
        <source>negative element count (%1)</source>
        <translation>negative element count (%1)</translation>
    </message>
    <message>
        <source>element count %1 exceeds the list capacity of %2</source>
        <translation>element count %1 exceeds the list capacity of %2</translation>
    </message>
    <message>
        <source>file is too short to be a layout (it ends inside the header)</source>
        <translation>file is too short to be a layout (it ends inside the header)</translation>
    </message>
    <message>
        <source>not enough memory to read the layout</source>
        <translation>not enough memory to read the layout</translation>
    </message>
    <message>
        <source>file is too short to be a macro (it ends inside the header)</source>
        <translation>file is too short to be a macro (it ends inside the header)</translation>
    </message>
    <message>
        <source>not a macro file (header %1)</source>
        <translation>not a macro file (header %1)</translation>
    </message>
    <message>
        <source>unknown macro format version %1</source>
        <translation>unknown macro format version %1</translation>
    </message>
    <message>
        <source>not enough memory to read the macro</source>
        <translation>not enough memory to read the macro</translation>
    </message>
    <message>
        <source>clipboard data too short</source>
        <translation>clipboard data too short</translation>
    </message>
    <message>
        <source>clipboard data of another kind</source>
        <translation>clipboard data of another kind</translation>
    </message>
    <message>
        <source>is not a recovery file</source>
        <translation>is not a recovery file</translation>
    </message>
    <message>
        <source>recovery file ends inside its header</source>
        <translation>recovery file ends inside its header</translation>
    </message>
    <message>
        <source>recovery file names a file path too long</source>
        <translation>recovery file names a file path too long</translation>
    </message>
    <message>
        <source>recovery file holds no layout</source>
        <translation>recovery file holds no layout</translation>
    </message>
    <message>
        <source>recovery file holds a damaged layout</source>
        <translation>recovery file holds a damaged layout</translation>
    </message>
    <message>
        <source>%1 мм</source>
        <translation>%1 mm</translation>
    </message>
    <message>
        <source>%1 x %2 мм</source>
        <translation>%1 x %2 mm</translation>
    </message>
    <message>
        <source>|Указка: Выделение участка платы</source>
        <translation>|Pointer: select an area of the board</translation>
    </message>
    <message>
        <source>|Выделение,Перемещение,Копирование,Вырезка,Вставка,Удаление объектов</source>
        <translation>|Select, move, copy, cut, paste, delete objects</translation>
    </message>
    <message>
        <source>|Переместить мышь до конца линии нажать левую, а затем правую кнопки мыши</source>
        <translation>|Move the mouse to the end of the track, press the left and then the right button</translation>
    </message>
    <message>
        <source>|Установить * на начало линии, нажать левую кнопку</source>
        <translation>|Put the * on the start of the track, press the left button</translation>
    </message>
    <message>
        <source>|Фиксация в нужном месте - левой кнопкой</source>
        <translation>|Place it where it belongs with the left button</translation>
    </message>
    <message>
        <source>|Лупа: Выделение участка для увелич.</source>
        <translation>|Zoom: select the area to enlarge</translation>
    </message>
    <message>
        <source>|Правая  = Лупа - , Левая = Лупа + .Удержание = Выделен.Области</source>
        <translation>|Right = zoom out, left = zoom in, hold = select an area</translation>
    </message>
    <message>
        <source>|Text: Plazieren mit linker Maustaste</source>
        <translation>|Text: Plazieren mit linker Maustaste</translation>
    </message>
    <message>
        <source>|Для вычерчивания использовать левую и правую кнопки мыши</source>
        <translation>|Draw with the left and the right mouse button</translation>
    </message>
    <message>
        <source>|Уст. и нажать лев. кнопку</source>
        <translation>|Position and press the left button</translation>
    </message>
    <message>
        <source>Добавить</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>Удалить</source>
        <translation>Remove</translation>
    </message>
    <message>
        <source>0.635 мм (1/4 RM)</source>
        <translation>0.635 mm (1/4 pitch)</translation>
    </message>
    <message>
        <source>  1.27 мм (1/2 RM)</source>
        <translation>  1.27 mm (1/2 pitch)</translation>
    </message>
    <message>
        <source>  2.54 мм (RM)</source>
        <translation>  2.54 mm (pitch)</translation>
    </message>
    <message>
        <source>  5.08 мм (2 RM)</source>
        <translation>  5.08 mm (2 pitch)</translation>
    </message>
    <message>
        <source>cannot make the PDF page</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kuprova::TGerberDlg</name>
    <message>
        <source>Экспорт в формате Гербера</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Стор.&amp;Рисунка</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Стор.&amp;Монтажа</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Без паек</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Стор.Р&amp;исунка</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Стор.М&amp;онтажа</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Б&amp;ез паек</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Экспорт</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Зеркально</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Нумерация плат</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Разметка сверловки</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Опции</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Экспортирование чертежа в форма- те RS-274X</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Сохранить</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Закончить</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kuprova::TLochDlg</name>
    <message>
        <source>Экспорт данных сверловки</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Сверлить со стороны &amp;Рисунка</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Сверлить со стороны &amp;Монтажа</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Сторона сверловки</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Сверловка экспортируется в формате EXELLON</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>О&amp;тмена</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kuprova::ui::DialogParts</name>
    <message>
        <source>&amp;OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>О&amp;тмена</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kuprova::ui::FabCommand</name>
    <message>
        <source>Пакет для изготовления</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Архив ZIP (*.zip)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Записан архив %1:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Медь стороны %1 пуста: её файл записан без рисунка.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Пакет не записан.

%1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kuprova::ui::OutputCommands</name>
    <message>
        <source>Gerberfile im RS274X-Format</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Datei wurde erfolgreich erstellt.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Datei wurde erfolgreich erstellt.
Тексты шрифта Windows не выводятся (пропущено: %1); чертёжный шрифт выводится.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gerber-274X Dateien (*.GBR)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drill-Dateien (Excellon) (*.DRL)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Datei konnte nicht erstellt werden!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Экспорт файла</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Формат Гербера</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Экспорт файла в формате Гербера *.gbr</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Сверловка (Excellon)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Экспорт данных сверловки в формате EXELLON</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Пакет для изготовления…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Все слои, сверловка и описание для изготовителя плат в одном архиве *.zip</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kuprova::ui::PrintCommands</name>
    <message>
        <source>Печать на %1 невозможна.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Печать не завершена.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kuprova::ui::PrintPrompts</name>
    <message>
        <source>Настройка принтера</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Печать в файл PDF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PDF (*.pdf)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kuprova::ui::Prompter</name>
    <message>
        <source>Layout-Dateine (*.lay *.LAY)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alle Dateien (*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Layout-Dateine (*.LAY *.lay)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Layout-Makros (*.LMK *.lmk)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kuprova::ui::TForm1</name>
    <message>
        <source>&amp;Вся плата</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>|Показать всю плату в окне</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Крупнее</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>|Увеличить масштаб</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Мельче</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>|Уменьшить масштаб</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Сохранить текущий чертёж или нет ?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Öffnen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Datei nicht gefunden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Сохранить Макрос</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ни один объект на чертеже не отмечен. Сохранить невозможно. </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Es werden nur die Objekte der aktuellen Platinenseite als Makro gespeichert.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Вы Уверены в правильности выделения элемента для Макроса ?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Statuszeile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Автосохранение не удалось: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>M</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Новый|Начать новый чертёж</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Открыть|Открыть файл чертежа платы</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Сохранить|Сохранить текущий чертёж     </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Печать|Печать текущего чертежа платы</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Копировать|Скопировать объект в буферную память</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Вырезать|Вырезать выделенный объект в буферную память</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Вставить|Вставить объект из буферной памяти</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Удалить|Удалить выделенный объект с платы</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Дубликат|Дублировать выделенный объект</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Повернуть|Повернуть выделенный объект на 90°</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Отобразить (гориз)|Отобразить выделенный объект по горизонтали</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Отобразить (верт)|Отобразить выделенный объект по вертикали</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Выровнять|Подровнять выделенные объекты под сетку</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Группировать|Группировать выделенные объекты</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Разгруппировать|Разгруппировать выделенную группу объектов</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Макросы|Библиотека макросов</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Стороны|Выбор активной стороны платы</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Отверстия|Очистка отверстий в пятачках</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Переключатель окна|При включении можно перемещать панель инструментов</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Указка</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Указка|Указка: Выделение,Перемещение,Копирование,Разделение,Вырезка,Вставка и Удаление объектов</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Лупа</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Лупа|Лупа: Для Увеличения/Уменьшения объектов</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Проводн.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Вычерчивание проводников|Для вычерчивания проводников платы</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Пятачок</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Вычерчивание Пятачков|Вход в режим - нажать левую а для выбора формы пятачка правую кнопку</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Кружок</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Вычерчивание Кружков|Вычерчивание Кружков</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Закрас</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Закраска участков платы|Закраска больших участков платы не подлежащих травлению</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Надпись</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Надпись 1|Используется стандартный системный фонтовый шрифт</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Надпись 2|Используется уникальный чертёжный шрифт на линейной основе</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Толщина проводн.|Изменение толщины проводников-левая кнопка</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Пятачок|Установка размеров пятачка</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Внутр. Диаметр|Изменение Внутреннего диаметра Пятачка или Кружка нажатием левой кнопки</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Внешн. Диаметр|Изменение Внешнего диаметра Пятачка или Круга нажатием левой кнопки мыши</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Сетка|Изменение размеров сетки нажатием левой кнопки мыши</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Файл</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Новый файл</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>|Начать новый чертёж</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Открыть  </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>|Открыть файл с чертежом платы</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Сохранить</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>|Сохранить текущий чертёж     </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Сохранить &amp;Как</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>|Сохранить текущий чертёж под другим именем</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Сохранить Как &amp;Макрос</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Пр&amp;интер настройка</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>|Настройка параметров установленного Принтера</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Печать    </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>|Печать текущего чертежа платы</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>|Память о файле</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Закрыть</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>|Выход из программы</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Правка</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Опции</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>М&amp;акросы</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Размеры Платы</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ед. &amp;Измерений</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Миллиметры</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Дюймы</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Плав.Подсказ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>|Включить/Отключить плавающую подсказку</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;СтатусЛиния</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>|Включить/Отключить подсказку на статус-линии</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Отверстия</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Стороны</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Стороны платы</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Активная сторона</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Показать сторону</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Сторона &amp;Рисунка  (1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Сторона &amp;Монтажа (1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Сторона Р&amp;исунка  (2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Сторона Мо&amp;нтажа (2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Помощь</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>|Помощь: Как работать с программой</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Инфо</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Отменит&amp;ь</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>|Отмена предыдущего действия  ( Alt+BkSp )</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Копировать</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>|Скопировать объект в буферную память</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Вырезать</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>|Вырезать выделенный объект в буферную память</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>В&amp;ставить</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>|Вставить объект из буферной памяти</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Дубликат</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>|Дублировать выделенный объект</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Удалить</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>|Удалить выделенный объект с платы</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>П&amp;овернуть</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>|Повернуть выделенный объект на 90°</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ото&amp;бразить (гориз)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>|Отобразить выделенный объект по горизонтали</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>О&amp;тобразить (верт)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>|Отобразить выделенный объект по вертикали</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Группировать</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>|Группировать выделенные объекты</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ра&amp;згруппировать</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>|Разгруппировать выделенную группу объектов</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>В&amp;ыровнять под сетку</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>|Подровнять выделенные объекты под сетку</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Копировать</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Вырезать</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Вставить</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Дубликат</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Удалить</source>
        <translation type="unfinished">Remove</translation>
    </message>
    <message>
        <source>Повернуть</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Отобразить (гориз)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Отобразить (верт)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Группировать</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Разгруппировать</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Убрать узел</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Новый узел</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>без имени</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Редактор был закрыт, не сохранив чертёж:

%1
автосохранён %2, объектов: %3

Восстановить его?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Инстр</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Z</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kuprova::ui::THelpWindow</name>
    <message>
        <source>Kuprova — Помощь</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>◀ Назад</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Назад (Alt+Влево)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Вперёд ▶</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Вперёд (Alt+Вправо)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Содержание</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>К содержанию</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kuprova::ui::TKachel_Dlg</name>
    <message>
        <source>Кол-во</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Число рисунковn</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Зазор между ними</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>мм</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kuprova::ui::TKorrekturDlg</name>
    <message>
        <source>Die Korrekturfaktoren müssen<byte value="xd"/>zwischen 0.8...1.2 liegen.<byte value="xd"/></source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Коэфф-нт поправки</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>При подключении некоторых принтеров распечатка может выходить в искажённом виде. Для исправле- ния введите горизонтальный и вертикальный коэф- фициенты поправок. 1 на распрямление, 1 на анти- сплющивание распечатки.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Горизонт. поправка:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Вертик. поправка:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Information</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kuprova::ui::TL_Groesse</name>
    <message>
        <source>Чертёж</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Размеры   (макс. 300x300 мм)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ширина [мм]:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Высота [мм]:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>О&amp;тмена</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Der Wert muß zwischen 10..300 мм liegen.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kuprova::ui::TLinienText_Dlg</name>
    <message>
        <source>Чертёжный шрифт</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Надпись</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Высота [мм]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Межбуквен. Зазор</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>нормальный</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>широкий</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Толщина Букв</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>меньше</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>норма</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>больше</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Повернуть</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kuprova::ui::TMakroFenster</name>
    <message>
        <source>Макрос</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Видим</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Удалить</source>
        <translation type="unfinished">Remove</translation>
    </message>
    <message>
        <source>Удалить выделенный объектn</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Нажми-Тащи</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Möchten Sie das Makro &quot;%1&quot; löschen ?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: cannot delete the file: %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kuprova::ui::TP_Layer</name>
    <message>
        <source>Стороны платы</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ст.&amp;Рисунка</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ст.&amp;Монтажа</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ст.Р&amp;исунка</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ст.М&amp;онтажа</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Показать</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Активная</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kuprova::ui::TPrint_Dlg</name>
    <message>
        <source>Сторона &amp;1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Печать 1 стороны</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Сторона &amp;2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Печать 2 стороны|</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Плата</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Чертёж медных Дорожек</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Элемент</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Чертёж с элементами|</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Па&amp;йка</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Печать &quot;маски&quot; паек|</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>С&amp;верлов</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>План сверловки|</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Farbe für Kupferlayer|</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Farbe für Bestückungslayer|</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Farbe für Lötstoppmaske|</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Farbe für Bohrplan|</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Зеркально</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Печатать Зеркально</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Кресты</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Крестовая разметка|</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Рамка</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Печать с рамкой|</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Негатив</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Негатив|Слои белым по цвету слоя внутри платы, для негативного фоторезиста</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Масштаб в оригинале</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Выборочный масштаб|</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Skalierung einstellen|</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Настр-ка</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Настройка принтера|</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Поправка</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ввести поправочный коэффиц|</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>К&amp;олич-во</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Кол-во на листе|</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Печать</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Начать печать</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>О&amp;тмена</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Отмена диалога|</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kuprova::ui::TTXT_Dlg</name>
    <message>
        <source>Текст-Windows</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Высота мм:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kuprova::ui::TTitelDlg</name>
    <message>
        <source>Инфо</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Закрыть</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>не указана в этой сборке</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kuprova %1

Редактор рисунка одно- и двусторонних печатных плат: проводники, пятачки, закраски и надписи на четырёх сторонах, вывод в форматах Gerber RS-274X и Excellon.

Интерфейс программы на русском языке; немецкие сообщения оставлены такими, какими их знают её пользователи.

Лицензия: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Перевод</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
