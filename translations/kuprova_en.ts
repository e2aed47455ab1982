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
</context>
</TS>
