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
        <translation>|Text: place with the left mouse button</translation>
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
        <translation>  2.54 mm (1 pitch)</translation>
    </message>
    <message>
        <source>  5.08 мм (2 RM)</source>
        <translation>  5.08 mm (2 pitches)</translation>
    </message>
    <message>
        <source>cannot make the PDF page</source>
        <translation>cannot make the PDF page</translation>
    </message>
    <message>
        <source>cannot create folder: %1</source>
        <translation>cannot create folder: %1</translation>
    </message>
</context>
<context>
    <name>kuprova::TGerberDlg</name>
    <message>
        <source>Экспорт в формате Гербера</source>
        <translation>Gerber Export</translation>
    </message>
    <message>
        <source>Стор.&amp;Рисунка</source>
        <translation>&amp;Copper</translation>
    </message>
    <message>
        <source>Стор.&amp;Монтажа</source>
        <translation>&amp;Silkscreen</translation>
    </message>
    <message>
        <source>&amp;Без паек</source>
        <translation>So&amp;lder Mask</translation>
    </message>
    <message>
        <source>Стор.Р&amp;исунка</source>
        <translation>C&amp;opper</translation>
    </message>
    <message>
        <source>Стор.М&amp;онтажа</source>
        <translation>S&amp;ilkscreen</translation>
    </message>
    <message>
        <source>Б&amp;ез паек</source>
        <translation>Solde&amp;r Mask</translation>
    </message>
    <message>
        <source>Экспорт</source>
        <translation>Export</translation>
    </message>
    <message>
        <source>&amp;Зеркально</source>
        <translation>&amp;Mirrored</translation>
    </message>
    <message>
        <source>&amp;Нумерация плат</source>
        <translation>&amp;Board Outline</translation>
    </message>
    <message>
        <source>&amp;Разметка сверловки</source>
        <translation>&amp;Drill Marks</translation>
    </message>
    <message>
        <source>Опции</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>Экспортирование чертежа в форма- те RS-274X</source>
        <translation>Exports the layout in RS-274X format</translation>
    </message>
    <message>
        <source>Сохранить</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>&amp;Закончить</source>
        <translation>Clos&amp;e</translation>
    </message>
</context>
<context>
    <name>kuprova::TLochDlg</name>
    <message>
        <source>Экспорт данных сверловки</source>
        <translation>Drill Data Export</translation>
    </message>
    <message>
        <source>Сверлить со стороны &amp;Рисунка</source>
        <translation>Drill from the co&amp;pper side</translation>
    </message>
    <message>
        <source>Сверлить со стороны &amp;Монтажа</source>
        <translation>Drill from the co&amp;mponent side</translation>
    </message>
    <message>
        <source>Сторона сверловки</source>
        <translation>Drilling side</translation>
    </message>
    <message>
        <source>Сверловка экспортируется в формате EXELLON</source>
        <translation>Drilling is exported in Excellon format</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>О&amp;тмена</source>
        <translation>&amp;Cancel</translation>
    </message>
</context>
<context>
    <name>kuprova::ui::DialogParts</name>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>О&amp;тмена</source>
        <translation>&amp;Cancel</translation>
    </message>
</context>
<context>
    <name>kuprova::ui::FabCommand</name>
    <message>
        <source>Пакет для изготовления</source>
        <translation>Fabrication Package</translation>
    </message>
    <message>
        <source>Архив ZIP (*.zip)</source>
        <translation>ZIP archive (*.zip)</translation>
    </message>
    <message>
        <source>Записан архив %1:</source>
        <translation>Archive %1 written:</translation>
    </message>
    <message>
        <source>Медь стороны %1 пуста: её файл записан без рисунка.</source>
        <translation>The copper of side %1 is empty: its file was written without artwork.</translation>
    </message>
    <message>
        <source>Пакет не записан.

%1</source>
        <translation>Package not written.

%1</translation>
    </message>
</context>
<context>
    <name>kuprova::ui::OutputCommands</name>
    <message>
        <source>Gerberfile im RS274X-Format</source>
        <translation>Gerber file in RS-274X format</translation>
    </message>
    <message>
        <source>Datei wurde erfolgreich erstellt.</source>
        <translation>The file was created successfully.</translation>
    </message>
    <message>
        <source>Datei wurde erfolgreich erstellt.
Тексты шрифта Windows не выводятся (пропущено: %1); чертёжный шрифт выводится.</source>
        <translation>The file was created successfully.
Windows-font texts are not exported (skipped: %1); the stroke font is exported.</translation>
    </message>
    <message>
        <source>Gerber-274X Dateien (*.GBR)</source>
        <translation>Gerber RS-274X files (*.GBR)</translation>
    </message>
    <message>
        <source>Drill-Dateien (Excellon) (*.DRL)</source>
        <translation>Drill files (Excellon) (*.DRL)</translation>
    </message>
    <message>
        <source>Datei konnte nicht erstellt werden!</source>
        <translation>The file could not be created!</translation>
    </message>
    <message>
        <source>&amp;Экспорт файла</source>
        <translation>&amp;Export File</translation>
    </message>
    <message>
        <source>&amp;Формат Гербера</source>
        <translation>&amp;Gerber Format</translation>
    </message>
    <message>
        <source>Экспорт файла в формате Гербера *.gbr</source>
        <translation>Export a file in Gerber format *.gbr</translation>
    </message>
    <message>
        <source>&amp;Сверловка (Excellon)</source>
        <translation>&amp;Drilling (Excellon)</translation>
    </message>
    <message>
        <source>Экспорт данных сверловки в формате EXELLON</source>
        <translation>Export the drill data in Excellon format</translation>
    </message>
    <message>
        <source>Все слои, сверловка и описание для изготовителя плат в одном архиве *.zip</source>
        <translation>All layers, drilling and a description for the board house in one *.zip archive</translation>
    </message>
    <message>
        <source>&amp;Пакет для изготовления…</source>
        <translation>&amp;Fabrication Package…</translation>
    </message>
</context>
<context>
    <name>kuprova::ui::PrintCommands</name>
    <message>
        <source>Печать на %1 невозможна.</source>
        <translation>Cannot print on %1.</translation>
    </message>
    <message>
        <source>Печать не завершена.</source>
        <translation>Printing was not completed.</translation>
    </message>
</context>
<context>
    <name>kuprova::ui::PrintPrompts</name>
    <message>
        <source>Настройка принтера</source>
        <translation>Printer Setup</translation>
    </message>
    <message>
        <source>Печать в файл PDF</source>
        <translation>Print to PDF File</translation>
    </message>
    <message>
        <source>PDF (*.pdf)</source>
        <translation>PDF (*.pdf)</translation>
    </message>
</context>
<context>
    <name>kuprova::ui::Prompter</name>
    <message>
        <source>Layout-Dateine (*.lay *.LAY)</source>
        <translation>Layout files (*.lay *.LAY)</translation>
    </message>
    <message>
        <source>Alle Dateien (*)</source>
        <translation>All files (*)</translation>
    </message>
    <message>
        <source>Layout-Dateine (*.LAY *.lay)</source>
        <translation>Layout files (*.LAY *.lay)</translation>
    </message>
    <message>
        <source>Layout-Makros (*.LMK *.lmk)</source>
        <translation>Layout macros (*.LMK *.lmk)</translation>
    </message>
</context>
<context>
    <name>kuprova::ui::TForm1</name>
    <message>
        <source>&amp;Вся плата</source>
        <translation>&amp;Whole Board</translation>
    </message>
    <message>
        <source>|Показать всю плату в окне</source>
        <translation>|Show the whole board in the window</translation>
    </message>
    <message>
        <source>&amp;Крупнее</source>
        <translation>Zoom &amp;In</translation>
    </message>
    <message>
        <source>|Увеличить масштаб</source>
        <translation>|Enlarge the view</translation>
    </message>
    <message>
        <source>&amp;Мельче</source>
        <translation>Zoom &amp;Out</translation>
    </message>
    <message>
        <source>|Уменьшить масштаб</source>
        <translation>|Reduce the view</translation>
    </message>
    <message>
        <source>Сохранить текущий чертёж или нет ?</source>
        <translation>Save the current layout or not?</translation>
    </message>
    <message>
        <source>Öffnen</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>Datei nicht gefunden</source>
        <translation>File not found</translation>
    </message>
    <message>
        <source>Сохранить Макрос</source>
        <translation>Save Macro</translation>
    </message>
    <message>
        <source>Ни один объект на чертеже не отмечен. Сохранить невозможно. </source>
        <translation>No object in the layout is selected. Nothing can be saved.</translation>
    </message>
    <message>
        <source>Es werden nur die Objekte der aktuellen Platinenseite als Makro gespeichert.</source>
        <translation>Only the objects of the active board side are saved as a macro.</translation>
    </message>
    <message>
        <source>Вы Уверены в правильности выделения элемента для Макроса ?</source>
        <translation>Are you sure the selection for the macro is right?</translation>
    </message>
    <message>
        <source>Statuszeile</source>
        <translation>Status line</translation>
    </message>
    <message>
        <source>Автосохранение не удалось: %1</source>
        <translation>Autosave failed: %1</translation>
    </message>
    <message>
        <source>M</source>
        <translation>M</translation>
    </message>
    <message>
        <source>Новый|Начать новый чертёж</source>
        <translation>New|Start a new layout</translation>
    </message>
    <message>
        <source>Открыть|Открыть файл чертежа платы</source>
        <translation>Open|Open a board layout file</translation>
    </message>
    <message>
        <source>Сохранить|Сохранить текущий чертёж     </source>
        <translation>Save|Save the current layout</translation>
    </message>
    <message>
        <source>Печать|Печать текущего чертежа платы</source>
        <translation>Print|Print the current board layout</translation>
    </message>
    <message>
        <source>Копировать|Скопировать объект в буферную память</source>
        <translation>Copy|Copy the object to the clipboard</translation>
    </message>
    <message>
        <source>Вырезать|Вырезать выделенный объект в буферную память</source>
        <translation>Cut|Cut the selected object to the clipboard</translation>
    </message>
    <message>
        <source>Вставить|Вставить объект из буферной памяти</source>
        <translation>Paste|Paste the object from the clipboard</translation>
    </message>
    <message>
        <source>Удалить|Удалить выделенный объект с платы</source>
        <translation>Delete|Delete the selected object from the board</translation>
    </message>
    <message>
        <source>Дубликат|Дублировать выделенный объект</source>
        <translation>Duplicate|Duplicate the selected object</translation>
    </message>
    <message>
        <source>Повернуть|Повернуть выделенный объект на 90°</source>
        <translation>Rotate|Rotate the selected object by 90°</translation>
    </message>
    <message>
        <source>Отобразить (гориз)|Отобразить выделенный объект по горизонтали</source>
        <translation>Mirror Horizontally|Mirror the selected object horizontally</translation>
    </message>
    <message>
        <source>Отобразить (верт)|Отобразить выделенный объект по вертикали</source>
        <translation>Mirror Vertically|Mirror the selected object vertically</translation>
    </message>
    <message>
        <source>Выровнять|Подровнять выделенные объекты под сетку</source>
        <translation>Align to Grid|Align the selected objects to the grid</translation>
    </message>
    <message>
        <source>Группировать|Группировать выделенные объекты</source>
        <translation>Group|Group the selected objects</translation>
    </message>
    <message>
        <source>Разгруппировать|Разгруппировать выделенную группу объектов</source>
        <translation>Ungroup|Ungroup the selected group of objects</translation>
    </message>
    <message>
        <source>Макросы|Библиотека макросов</source>
        <translation>Macros|Macro library</translation>
    </message>
    <message>
        <source>Стороны|Выбор активной стороны платы</source>
        <translation>Layers|Choose the active layer of the board</translation>
    </message>
    <message>
        <source>Отверстия|Очистка отверстий в пятачках</source>
        <translation>Holes|Clear the drill holes in the pads</translation>
    </message>
    <message>
        <source>Переключатель окна|При включении можно перемещать панель инструментов</source>
        <translation>Tool Window|When on, the tool bar can be moved</translation>
    </message>
    <message>
        <source>Указка</source>
        <translation>Pointer</translation>
    </message>
    <message>
        <source>Указка|Указка: Выделение,Перемещение,Копирование,Разделение,Вырезка,Вставка и Удаление объектов</source>
        <translation>Pointer|Pointer: select, move, copy, split, cut, paste and delete objects</translation>
    </message>
    <message>
        <source>Лупа</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>Лупа|Лупа: Для Увеличения/Уменьшения объектов</source>
        <translation>Zoom|Zoom: to enlarge or reduce the view</translation>
    </message>
    <message>
        <source>Проводн.</source>
        <translation>Track</translation>
    </message>
    <message>
        <source>Вычерчивание проводников|Для вычерчивания проводников платы</source>
        <translation>Draw Tracks|For drawing the tracks of the board</translation>
    </message>
    <message>
        <source>Пятачок</source>
        <translation>Pad</translation>
    </message>
    <message>
        <source>Вычерчивание Пятачков|Вход в режим - нажать левую а для выбора формы пятачка правую кнопку</source>
        <translation>Draw Pads|Left button: start the tool; right button: choose the pad shape</translation>
    </message>
    <message>
        <source>Кружок</source>
        <translation>Ring</translation>
    </message>
    <message>
        <source>Вычерчивание Кружков|Вычерчивание Кружков</source>
        <translation>Draw Rings|Draw rings</translation>
    </message>
    <message>
        <source>Закрас</source>
        <translation>Fill</translation>
    </message>
    <message>
        <source>Закраска участков платы|Закраска больших участков платы не подлежащих травлению</source>
        <translation>Fill Board Areas|Fill large areas of the board that are not to be etched</translation>
    </message>
    <message>
        <source>Надпись</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Надпись 1|Используется стандартный системный фонтовый шрифт</source>
        <translation>Text 1|Uses a standard Windows font</translation>
    </message>
    <message>
        <source>Надпись 2|Используется уникальный чертёжный шрифт на линейной основе</source>
        <translation>Text 2|Uses the program&apos;s own stroke font, drawn with lines</translation>
    </message>
    <message>
        <source>Толщина проводн.|Изменение толщины проводников-левая кнопка</source>
        <translation>Track Width|Change the track width with the left button</translation>
    </message>
    <message>
        <source>Пятачок|Установка размеров пятачка</source>
        <translation>Pad|Set the pad sizes</translation>
    </message>
    <message>
        <source>Внутр. Диаметр|Изменение Внутреннего диаметра Пятачка или Кружка нажатием левой кнопки</source>
        <translation>Inner Diameter|Change the inner diameter of the pad or ring with the left button</translation>
    </message>
    <message>
        <source>Внешн. Диаметр|Изменение Внешнего диаметра Пятачка или Круга нажатием левой кнопки мыши</source>
        <translation>Outer Diameter|Change the outer diameter of the pad or ring with the left mouse button</translation>
    </message>
    <message>
        <source>Сетка|Изменение размеров сетки нажатием левой кнопки мыши</source>
        <translation>Grid|Change the grid spacing with the left mouse button</translation>
    </message>
    <message>
        <source>&amp;Файл</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>&amp;Новый файл</source>
        <translation>&amp;New File</translation>
    </message>
    <message>
        <source>|Начать новый чертёж</source>
        <translation>|Start a new layout</translation>
    </message>
    <message>
        <source>&amp;Открыть  </source>
        <translation>&amp;Open</translation>
    </message>
    <message>
        <source>|Открыть файл с чертежом платы</source>
        <translation>|Open a file with a board layout</translation>
    </message>
    <message>
        <source>&amp;Сохранить</source>
        <translation>&amp;Save</translation>
    </message>
    <message>
        <source>|Сохранить текущий чертёж     </source>
        <translation>|Save the current layout</translation>
    </message>
    <message>
        <source>Сохранить &amp;Как</source>
        <translation>Save &amp;As</translation>
    </message>
    <message>
        <source>|Сохранить текущий чертёж под другим именем</source>
        <translation>|Save the current layout under another name</translation>
    </message>
    <message>
        <source>Сохранить Как &amp;Макрос</source>
        <translation>Save As &amp;Macro</translation>
    </message>
    <message>
        <source>Пр&amp;интер настройка</source>
        <translation>P&amp;rinter Setup</translation>
    </message>
    <message>
        <source>|Настройка параметров установленного Принтера</source>
        <translation>|Set up the installed printer</translation>
    </message>
    <message>
        <source>&amp;Печать    </source>
        <translation>&amp;Print</translation>
    </message>
    <message>
        <source>|Печать текущего чертежа платы</source>
        <translation>|Print the current board layout</translation>
    </message>
    <message>
        <source>|Память о файле</source>
        <translation>|Recently used file</translation>
    </message>
    <message>
        <source>&amp;Закрыть</source>
        <translation>E&amp;xit</translation>
    </message>
    <message>
        <source>|Выход из программы</source>
        <translation>|Quit the program</translation>
    </message>
    <message>
        <source>&amp;Правка</source>
        <translation>&amp;Edit</translation>
    </message>
    <message>
        <source>&amp;Опции</source>
        <translation>&amp;Options</translation>
    </message>
    <message>
        <source>М&amp;акросы</source>
        <translation>&amp;Macros</translation>
    </message>
    <message>
        <source>&amp;Размеры Платы</source>
        <translation>&amp;Board Size</translation>
    </message>
    <message>
        <source>Ед. &amp;Измерений</source>
        <translation>&amp;Units</translation>
    </message>
    <message>
        <source>&amp;Миллиметры</source>
        <translation>&amp;Millimetres</translation>
    </message>
    <message>
        <source>&amp;Дюймы</source>
        <translation>&amp;Inches</translation>
    </message>
    <message>
        <source>&amp;Плав.Подсказ</source>
        <translation>&amp;Tooltips</translation>
    </message>
    <message>
        <source>|Включить/Отключить плавающую подсказку</source>
        <translation>|Switch the tooltips on/off</translation>
    </message>
    <message>
        <source>&amp;СтатусЛиния</source>
        <translation>&amp;Status Line</translation>
    </message>
    <message>
        <source>|Включить/Отключить подсказку на статус-линии</source>
        <translation>|Switch the hints in the status line on/off</translation>
    </message>
    <message>
        <source>&amp;Отверстия</source>
        <translation>&amp;Holes</translation>
    </message>
    <message>
        <source>&amp;Стороны</source>
        <translation>&amp;Layers</translation>
    </message>
    <message>
        <source>&amp;Стороны платы</source>
        <translation>&amp;Board Layers</translation>
    </message>
    <message>
        <source>&amp;Активная сторона</source>
        <translation>&amp;Active Layer</translation>
    </message>
    <message>
        <source>&amp;Показать сторону</source>
        <translation>&amp;Visible Layers</translation>
    </message>
    <message>
        <source>Сторона &amp;Рисунка  (1)</source>
        <translation>&amp;Copper (1)</translation>
    </message>
    <message>
        <source>Сторона &amp;Монтажа (1)</source>
        <translation>&amp;Silkscreen (1)</translation>
    </message>
    <message>
        <source>Сторона Р&amp;исунка  (2)</source>
        <translation>C&amp;opper (2)</translation>
    </message>
    <message>
        <source>Сторона Мо&amp;нтажа (2)</source>
        <translation>S&amp;ilkscreen (2)</translation>
    </message>
    <message>
        <source>&amp;Помощь</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>|Помощь: Как работать с программой</source>
        <translation>|Help: how to work with the program</translation>
    </message>
    <message>
        <source>&amp;Инфо</source>
        <translation>&amp;Info</translation>
    </message>
    <message>
        <source>Отменит&amp;ь</source>
        <translation>&amp;Undo</translation>
    </message>
    <message>
        <source>|Отмена предыдущего действия  ( Alt+BkSp )</source>
        <translation>|Undo the last action (Alt+Backspace)</translation>
    </message>
    <message>
        <source>&amp;Копировать</source>
        <translation>&amp;Copy</translation>
    </message>
    <message>
        <source>|Скопировать объект в буферную память</source>
        <translation>|Copy the object to the clipboard</translation>
    </message>
    <message>
        <source>&amp;Вырезать</source>
        <translation>Cu&amp;t</translation>
    </message>
    <message>
        <source>|Вырезать выделенный объект в буферную память</source>
        <translation>|Cut the selected object to the clipboard</translation>
    </message>
    <message>
        <source>В&amp;ставить</source>
        <translation>&amp;Paste</translation>
    </message>
    <message>
        <source>|Вставить объект из буферной памяти</source>
        <translation>|Paste the object from the clipboard</translation>
    </message>
    <message>
        <source>&amp;Дубликат</source>
        <translation>&amp;Duplicate</translation>
    </message>
    <message>
        <source>|Дублировать выделенный объект</source>
        <translation>|Duplicate the selected object</translation>
    </message>
    <message>
        <source>&amp;Удалить</source>
        <translation>De&amp;lete</translation>
    </message>
    <message>
        <source>|Удалить выделенный объект с платы</source>
        <translation>|Delete the selected object from the board</translation>
    </message>
    <message>
        <source>П&amp;овернуть</source>
        <translation>&amp;Rotate</translation>
    </message>
    <message>
        <source>|Повернуть выделенный объект на 90°</source>
        <translation>|Rotate the selected object by 90°</translation>
    </message>
    <message>
        <source>Ото&amp;бразить (гориз)</source>
        <translation>&amp;Mirror Horizontally</translation>
    </message>
    <message>
        <source>|Отобразить выделенный объект по горизонтали</source>
        <translation>|Mirror the selected object horizontally</translation>
    </message>
    <message>
        <source>О&amp;тобразить (верт)</source>
        <translation>Mirror &amp;Vertically</translation>
    </message>
    <message>
        <source>|Отобразить выделенный объект по вертикали</source>
        <translation>|Mirror the selected object vertically</translation>
    </message>
    <message>
        <source>&amp;Группировать</source>
        <translation>&amp;Group</translation>
    </message>
    <message>
        <source>|Группировать выделенные объекты</source>
        <translation>|Group the selected objects</translation>
    </message>
    <message>
        <source>Ра&amp;згруппировать</source>
        <translation>U&amp;ngroup</translation>
    </message>
    <message>
        <source>|Разгруппировать выделенную группу объектов</source>
        <translation>|Ungroup the selected group of objects</translation>
    </message>
    <message>
        <source>В&amp;ыровнять под сетку</source>
        <translation>&amp;Align to Grid</translation>
    </message>
    <message>
        <source>|Подровнять выделенные объекты под сетку</source>
        <translation>|Align the selected objects to the grid</translation>
    </message>
    <message>
        <source>Копировать</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>Вырезать</source>
        <translation>Cut</translation>
    </message>
    <message>
        <source>Вставить</source>
        <translation>Paste</translation>
    </message>
    <message>
        <source>Дубликат</source>
        <translation>Duplicate</translation>
    </message>
    <message>
        <source>Удалить</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Повернуть</source>
        <translation>Rotate</translation>
    </message>
    <message>
        <source>Отобразить (гориз)</source>
        <translation>Mirror Horizontally</translation>
    </message>
    <message>
        <source>Отобразить (верт)</source>
        <translation>Mirror Vertically</translation>
    </message>
    <message>
        <source>Группировать</source>
        <translation>Group</translation>
    </message>
    <message>
        <source>Разгруппировать</source>
        <translation>Ungroup</translation>
    </message>
    <message>
        <source>Убрать узел</source>
        <translation>Remove Vertex</translation>
    </message>
    <message>
        <source>Новый узел</source>
        <translation>New Vertex</translation>
    </message>
    <message>
        <source>без имени</source>
        <translation>untitled</translation>
    </message>
    <message>
        <source>Редактор был закрыт, не сохранив чертёж:

%1
автосохранён %2, объектов: %3

Восстановить его?</source>
        <translation>The editor was closed without saving the layout:

%1
autosaved %2, objects: %3

Restore it?</translation>
    </message>
    <message>
        <source>Инстр</source>
        <translation>Tools</translation>
    </message>
    <message>
        <source>Z</source>
        <translation>Z</translation>
    </message>
</context>
<context>
    <name>kuprova::ui::THelpWindow</name>
    <message>
        <source>Kuprova — Помощь</source>
        <translation>Kuprova — Help</translation>
    </message>
    <message>
        <source>◀ Назад</source>
        <translation>◀ Back</translation>
    </message>
    <message>
        <source>Назад (Alt+Влево)</source>
        <translation>Back (Alt+Left)</translation>
    </message>
    <message>
        <source>Вперёд ▶</source>
        <translation>Forward ▶</translation>
    </message>
    <message>
        <source>Вперёд (Alt+Вправо)</source>
        <translation>Forward (Alt+Right)</translation>
    </message>
    <message>
        <source>Содержание</source>
        <translation>Contents</translation>
    </message>
    <message>
        <source>К содержанию</source>
        <translation>Back to the contents</translation>
    </message>
</context>
<context>
    <name>kuprova::ui::TKachel_Dlg</name>
    <message>
        <source>Кол-во</source>
        <translation>Copies</translation>
    </message>
    <message>
        <source>Число рисунковn</source>
        <translation>Number of copies</translation>
    </message>
    <message>
        <source>Зазор между ними</source>
        <translation>Gap between them</translation>
    </message>
    <message>
        <source>мм</source>
        <translation>mm</translation>
    </message>
</context>
<context>
    <name>kuprova::ui::TKorrekturDlg</name>
    <message>
        <source>Die Korrekturfaktoren müssen<byte value="xd"/>zwischen 0.8...1.2 liegen.<byte value="xd"/></source>
        <translation>The correction factors must<byte value="xd"/>be within 0.8...1.2.<byte value="xd"/></translation>
    </message>
    <message>
        <source>Коэфф-нт поправки</source>
        <translation>Correction Factors</translation>
    </message>
    <message>
        <source>При подключении некоторых принтеров распечатка может выходить в искажённом виде. Для исправле- ния введите горизонтальный и вертикальный коэф- фициенты поправок. 1 на распрямление, 1 на анти- сплющивание распечатки.</source>
        <translation>Some printers distort the printout. To correct it, enter a horizontal and a vertical correction factor. 1 neither stretches nor squashes the printout.</translation>
    </message>
    <message>
        <source>Горизонт. поправка:</source>
        <translation>Horiz. correction:</translation>
    </message>
    <message>
        <source>Вертик. поправка:</source>
        <translation>Vert. correction:</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
</context>
<context>
    <name>kuprova::ui::TL_Groesse</name>
    <message>
        <source>Чертёж</source>
        <translation>Layout</translation>
    </message>
    <message>
        <source>Размеры   (макс. 300x300 мм)</source>
        <translation>Size   (max. 300x300 mm)</translation>
    </message>
    <message>
        <source>Ширина [мм]:</source>
        <translation>Width [mm]:</translation>
    </message>
    <message>
        <source>Высота [мм]:</source>
        <translation>Height [mm]:</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>О&amp;тмена</source>
        <translation>&amp;Cancel</translation>
    </message>
    <message>
        <source>Der Wert muß zwischen 10..300 мм liegen.</source>
        <translation>The value must be within 10..300 mm.</translation>
    </message>
</context>
<context>
    <name>kuprova::ui::TLinienText_Dlg</name>
    <message>
        <source>Чертёжный шрифт</source>
        <translation>Stroke Font</translation>
    </message>
    <message>
        <source>Надпись</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Высота [мм]</source>
        <translation>Height [mm]</translation>
    </message>
    <message>
        <source>Межбуквен. Зазор</source>
        <translation>Letter Spacing</translation>
    </message>
    <message>
        <source>нормальный</source>
        <translation>normal</translation>
    </message>
    <message>
        <source>широкий</source>
        <translation>wide</translation>
    </message>
    <message>
        <source>Толщина Букв</source>
        <translation>Stroke Width</translation>
    </message>
    <message>
        <source>меньше</source>
        <translation>thinner</translation>
    </message>
    <message>
        <source>норма</source>
        <translation>normal</translation>
    </message>
    <message>
        <source>больше</source>
        <translation>thicker</translation>
    </message>
    <message>
        <source>Повернуть</source>
        <translation>Rotate</translation>
    </message>
</context>
<context>
    <name>kuprova::ui::TMakroFenster</name>
    <message>
        <source>Макрос</source>
        <translation>Macro</translation>
    </message>
    <message>
        <source>&amp;Видим</source>
        <translation>&amp;On Top</translation>
    </message>
    <message>
        <source>Удалить</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Удалить выделенный объектn</source>
        <translation>Delete the selected macro</translation>
    </message>
    <message>
        <source>Нажми-Тащи</source>
        <translation>Click-Drag</translation>
    </message>
    <message>
        <source>Möchten Sie das Makro &quot;%1&quot; löschen ?</source>
        <translation>Delete the macro &quot;%1&quot;?</translation>
    </message>
    <message>
        <source>%1: cannot delete the file: %2</source>
        <translation>%1: cannot delete the file: %2</translation>
    </message>
</context>
<context>
    <name>kuprova::ui::TP_Layer</name>
    <message>
        <source>Стороны платы</source>
        <translation>Board Layers</translation>
    </message>
    <message>
        <source>Ст.&amp;Рисунка</source>
        <translation>&amp;Copper</translation>
    </message>
    <message>
        <source>Ст.&amp;Монтажа</source>
        <translation>&amp;Silkscreen</translation>
    </message>
    <message>
        <source>Ст.Р&amp;исунка</source>
        <translation>C&amp;opper</translation>
    </message>
    <message>
        <source>Ст.М&amp;онтажа</source>
        <translation>S&amp;ilkscreen</translation>
    </message>
    <message>
        <source>Показать</source>
        <translation>Visible</translation>
    </message>
    <message>
        <source>Активная</source>
        <translation>Active</translation>
    </message>
</context>
<context>
    <name>kuprova::ui::TPrint_Dlg</name>
    <message>
        <source>Сторона &amp;1</source>
        <translation>Side &amp;1</translation>
    </message>
    <message>
        <source>Печать 1 стороны</source>
        <translation>Print side 1</translation>
    </message>
    <message>
        <source>Сторона &amp;2</source>
        <translation>Side &amp;2</translation>
    </message>
    <message>
        <source>Печать 2 стороны|</source>
        <translation>Print side 2|</translation>
    </message>
    <message>
        <source>&amp;Плата</source>
        <translation>&amp;Copper</translation>
    </message>
    <message>
        <source>Чертёж медных Дорожек</source>
        <translation>Copper tracks</translation>
    </message>
    <message>
        <source>&amp;Элемент</source>
        <translation>Si&amp;lkscreen</translation>
    </message>
    <message>
        <source>Чертёж с элементами|</source>
        <translation>Silkscreen print|</translation>
    </message>
    <message>
        <source>Па&amp;йка</source>
        <translation>&amp;Solder Mask</translation>
    </message>
    <message>
        <source>Печать &quot;маски&quot; паек|</source>
        <translation>Print the solder mask|</translation>
    </message>
    <message>
        <source>С&amp;верлов</source>
        <translation>&amp;Drill</translation>
    </message>
    <message>
        <source>План сверловки|</source>
        <translation>Drill plan|</translation>
    </message>
    <message>
        <source>Farbe für Kupferlayer|</source>
        <translation>Colour of the copper layer|</translation>
    </message>
    <message>
        <source>Farbe für Bestückungslayer|</source>
        <translation>Colour of the silkscreen layer|</translation>
    </message>
    <message>
        <source>Farbe für Lötstoppmaske|</source>
        <translation>Colour of the solder mask|</translation>
    </message>
    <message>
        <source>Farbe für Bohrplan|</source>
        <translation>Colour of the drill plan|</translation>
    </message>
    <message>
        <source>&amp;Зеркально</source>
        <translation>&amp;Mirrored</translation>
    </message>
    <message>
        <source>Печатать Зеркально</source>
        <translation>Print mirrored</translation>
    </message>
    <message>
        <source>&amp;Кресты</source>
        <translation>C&amp;rosses</translation>
    </message>
    <message>
        <source>Крестовая разметка|</source>
        <translation>Registration crosses|</translation>
    </message>
    <message>
        <source>&amp;Рамка</source>
        <translation>&amp;Frame</translation>
    </message>
    <message>
        <source>Печать с рамкой|</source>
        <translation>Print with a frame|</translation>
    </message>
    <message>
        <source>&amp;Негатив</source>
        <translation>&amp;Negative</translation>
    </message>
    <message>
        <source>Негатив|Слои белым по цвету слоя внутри платы, для негативного фоторезиста</source>
        <translation>Negative|Layers in white on the layer colour inside the board, for negative photoresist</translation>
    </message>
    <message>
        <source>Масштаб в оригинале</source>
        <translation>Original scale</translation>
    </message>
    <message>
        <source>Выборочный масштаб|</source>
        <translation>Custom scale|</translation>
    </message>
    <message>
        <source>Skalierung einstellen|</source>
        <translation>Set the scale|</translation>
    </message>
    <message>
        <source>&amp;Настр-ка</source>
        <translation>Set&amp;up</translation>
    </message>
    <message>
        <source>Настройка принтера|</source>
        <translation>Printer setup|</translation>
    </message>
    <message>
        <source>&amp;Поправка</source>
        <translation>C&amp;orrection</translation>
    </message>
    <message>
        <source>Ввести поправочный коэффиц|</source>
        <translation>Enter correction factors|</translation>
    </message>
    <message>
        <source>К&amp;олич-во</source>
        <translation>Cop&amp;ies</translation>
    </message>
    <message>
        <source>Кол-во на листе|</source>
        <translation>Copies per sheet|</translation>
    </message>
    <message>
        <source>&amp;Печать</source>
        <translation>&amp;Print</translation>
    </message>
    <message>
        <source>Начать печать</source>
        <translation>Start printing</translation>
    </message>
    <message>
        <source>О&amp;тмена</source>
        <translation>C&amp;ancel</translation>
    </message>
    <message>
        <source>Отмена диалога|</source>
        <translation>Close without printing|</translation>
    </message>
</context>
<context>
    <name>kuprova::ui::TTXT_Dlg</name>
    <message>
        <source>Текст-Windows</source>
        <translation>Windows Text</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Высота мм:</source>
        <translation>Height mm:</translation>
    </message>
</context>
<context>
    <name>kuprova::ui::TTitelDlg</name>
    <message>
        <source>Инфо</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Закрыть</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>не указана в этой сборке</source>
        <translation>not stated in this build</translation>
    </message>
    <message>
        <source>Kuprova %1

Редактор рисунка одно- и двусторонних печатных плат: проводники, пятачки, закраски и надписи на четырёх сторонах, вывод в форматах Gerber RS-274X и Excellon.

Интерфейс программы на русском языке; немецкие сообщения оставлены такими, какими их знают её пользователи.

Лицензия: %2</source>
        <translation>Kuprova %1

Artwork editor for one- and two-sided printed circuit boards: tracks, pads, fills and text on four layers, output as Gerber RS-274X and Excellon.

The interface speaks English or Russian, following the system&apos;s language.

Licence: %2</translation>
    </message>
    <message>
        <source>Перевод</source>
        <translation>About</translation>
    </message>
</context>
</TS>
