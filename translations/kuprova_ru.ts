<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>core</name>
    <message>
        <source>No such file or directory</source>
        <translation>Нет такого файла или каталога</translation>
    </message>
    <message>
        <source>Permission denied</source>
        <translation>Доступ запрещён</translation>
    </message>
    <message>
        <source>Operation not permitted</source>
        <translation>Операция не разрешена</translation>
    </message>
    <message>
        <source>No space left on device</source>
        <translation>На устройстве не осталось места</translation>
    </message>
    <message>
        <source>Disk quota exceeded</source>
        <translation>Превышена дисковая квота</translation>
    </message>
    <message>
        <source>Read-only file system</source>
        <translation>Файловая система только для чтения</translation>
    </message>
    <message>
        <source>Is a directory</source>
        <translation>Это каталог</translation>
    </message>
    <message>
        <source>Not a directory</source>
        <translation>Это не каталог</translation>
    </message>
    <message>
        <source>File exists</source>
        <translation>Файл уже существует</translation>
    </message>
    <message>
        <source>Input/output error</source>
        <translation>Ошибка ввода-вывода</translation>
    </message>
    <message>
        <source>File name too long</source>
        <translation>Слишком длинное имя файла</translation>
    </message>
    <message>
        <source>Too many open files</source>
        <translation>Слишком много открытых файлов</translation>
    </message>
    <message>
        <source>Too many open files in system</source>
        <translation>Слишком много открытых файлов в системе</translation>
    </message>
    <message>
        <source>Cannot allocate memory</source>
        <translation>Не удаётся выделить память</translation>
    </message>
    <message>
        <source>Too many levels of symbolic links</source>
        <translation>Слишком много уровней символических ссылок</translation>
    </message>
    <message>
        <source>Device or resource busy</source>
        <translation>Устройство или ресурс занято</translation>
    </message>
    <message>
        <source>Text file busy</source>
        <translation>Исполняемый файл занят</translation>
    </message>
    <message>
        <source>File too large</source>
        <translation>Файл слишком велик</translation>
    </message>
    <message>
        <source>Invalid cross-device link</source>
        <translation>Недопустимая ссылка между устройствами</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>cannot open file: %1</source>
        <translation>не удаётся открыть файл: %1</translation>
    </message>
    <message>
        <source>cannot read file: %1</source>
        <translation>не удаётся прочитать файл: %1</translation>
    </message>
    <message>
        <source>cannot create file: %1</source>
        <translation>не удаётся создать файл: %1</translation>
    </message>
    <message>
        <source>cannot write file: %1</source>
        <translation>не удаётся записать файл: %1</translation>
    </message>
    <message>
        <source>cannot replace file: %1</source>
        <translation>не удаётся заменить файл: %1</translation>
    </message>
    <message>
        <source>is a folder, not a file</source>
        <translation>это папка, а не файл</translation>
    </message>
    <message>
        <source>cannot create file: is a folder</source>
        <translation>не удаётся создать файл: это папка</translation>
    </message>
    <message>
        <source>write after close</source>
        <translation>запись после закрытия файла</translation>
    </message>
    <message>
        <source>file was not opened</source>
        <translation>файл не был открыт</translation>
    </message>
    <message>
        <source>element %1 of %2</source>
        <translation>элемент %1 из %2</translation>
    </message>
    <message>
        <source>file ends inside %1</source>
        <translation>файл обрывается внутри записи: %1</translation>
    </message>
    <message>
        <source>%1: negative %2 count (%3)</source>
        <translation>%1: отрицательное число (%2): %3</translation>
    </message>
    <message>
        <source>%1: %2 count %3 exceeds the list capacity of %4</source>
        <translation>%1: число (%2) %3 больше ёмкости списка %4</translation>
    </message>
    <message>
        <source>group id</source>
        <translation>номера групп</translation>
    </message>
    <message>
        <source>vertex</source>
        <translation>вершины</translation>
    </message>
    <message>
        <source>negative element count (%1)</source>
        <translation>отрицательное число элементов (%1)</translation>
    </message>
    <message>
        <source>element count %1 exceeds the list capacity of %2</source>
        <translation>число элементов %1 больше ёмкости списка %2</translation>
    </message>
    <message>
        <source>file is too short to be a layout (it ends inside the header)</source>
        <translation>файл слишком короток для чертежа платы (обрывается внутри заголовка)</translation>
    </message>
    <message>
        <source>not enough memory to read the layout</source>
        <translation>не хватает памяти, чтобы прочитать чертёж</translation>
    </message>
    <message>
        <source>file is too short to be a macro (it ends inside the header)</source>
        <translation>файл слишком короток для макроса (обрывается внутри заголовка)</translation>
    </message>
    <message>
        <source>not a macro file (header %1)</source>
        <translation>это не файл макроса (заголовок %1)</translation>
    </message>
    <message>
        <source>unknown macro format version %1</source>
        <translation>неизвестная версия формата макроса %1</translation>
    </message>
    <message>
        <source>not enough memory to read the macro</source>
        <translation>не хватает памяти, чтобы прочитать макрос</translation>
    </message>
    <message>
        <source>clipboard data too short</source>
        <translation>данные в буфере слишком коротки</translation>
    </message>
    <message>
        <source>clipboard data of another kind</source>
        <translation>данные в буфере другого вида</translation>
    </message>
    <message>
        <source>is not a recovery file</source>
        <translation>это не файл восстановления</translation>
    </message>
    <message>
        <source>recovery file ends inside its header</source>
        <translation>файл восстановления обрывается внутри заголовка</translation>
    </message>
    <message>
        <source>recovery file names a file path too long</source>
        <translation>файл восстановления называет слишком длинный путь</translation>
    </message>
    <message>
        <source>recovery file holds no layout</source>
        <translation>в файле восстановления нет чертежа</translation>
    </message>
    <message>
        <source>recovery file holds a damaged layout</source>
        <translation>в файле восстановления повреждённый чертёж</translation>
    </message>
    <message>
        <source>%1 мм</source>
        <translation>%1 мм</translation>
    </message>
    <message>
        <source>%1 x %2 мм</source>
        <translation>%1 x %2 мм</translation>
    </message>
    <message>
        <source>|Указка: Выделение участка платы</source>
        <translation>|Указка: Выделение участка платы</translation>
    </message>
    <message>
        <source>|Выделение,Перемещение,Копирование,Вырезка,Вставка,Удаление объектов</source>
        <translation>|Выделение,Перемещение,Копирование,Вырезка,Вставка,Удаление объектов</translation>
    </message>
    <message>
        <source>|Переместить мышь до конца линии нажать левую, а затем правую кнопки мыши</source>
        <translation>|Переместить мышь до конца линии нажать левую, а затем правую кнопки мыши</translation>
    </message>
    <message>
        <source>|Установить * на начало линии, нажать левую кнопку</source>
        <translation>|Установить * на начало линии, нажать левую кнопку</translation>
    </message>
    <message>
        <source>|Фиксация в нужном месте - левой кнопкой</source>
        <translation>|Фиксация в нужном месте - левой кнопкой</translation>
    </message>
    <message>
        <source>|Лупа: Выделение участка для увелич.</source>
        <translation>|Лупа: Выделение участка для увелич.</translation>
    </message>
    <message>
        <source>|Правая  = Лупа - , Левая = Лупа + .Удержание = Выделен.Области</source>
        <translation>|Правая  = Лупа - , Левая = Лупа + .Удержание = Выделен.Области</translation>
    </message>
    <message>
        <source>|Text: Plazieren mit linker Maustaste</source>
        <translation>|Текст: установить левой кнопкой мыши</translation>
    </message>
    <message>
        <source>|Для вычерчивания использовать левую и правую кнопки мыши</source>
        <translation>|Для вычерчивания использовать левую и правую кнопки мыши</translation>
    </message>
    <message>
        <source>|Уст. и нажать лев. кнопку</source>
        <translation>|Уст. и нажать лев. кнопку</translation>
    </message>
    <message>
        <source>Добавить</source>
        <translation>Добавить</translation>
    </message>
    <message>
        <source>Удалить</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>0.635 мм (1/4 RM)</source>
        <translation>0.635 мм (1/4 шага)</translation>
    </message>
    <message>
        <source>  1.27 мм (1/2 RM)</source>
        <translation>  1.27 мм (1/2 шага)</translation>
    </message>
    <message>
        <source>  2.54 мм (RM)</source>
        <translation>  2.54 мм (шаг)</translation>
    </message>
    <message>
        <source>  5.08 мм (2 RM)</source>
        <translation>  5.08 мм (2 шага)</translation>
    </message>
</context>
</TS>
