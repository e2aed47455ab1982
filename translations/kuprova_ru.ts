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
    <message>
        <source>cannot make the PDF page</source>
        <translation>не удаётся создать страницу PDF</translation>
    </message>
    <message>
        <source>cannot create folder: %1</source>
        <translation>не удаётся создать папку: %1</translation>
    </message>
</context>
<context>
    <name>kuprova::TGerberDlg</name>
    <message>
        <source>Экспорт в формате Гербера</source>
        <translation>Экспорт в формате Гербера</translation>
    </message>
    <message>
        <source>Стор.&amp;Рисунка</source>
        <translation>Стор.&amp;Рисунка</translation>
    </message>
    <message>
        <source>Стор.&amp;Монтажа</source>
        <translation>Стор.&amp;Монтажа</translation>
    </message>
    <message>
        <source>&amp;Без паек</source>
        <translation>&amp;Без паек</translation>
    </message>
    <message>
        <source>Стор.Р&amp;исунка</source>
        <translation>Стор.Р&amp;исунка</translation>
    </message>
    <message>
        <source>Стор.М&amp;онтажа</source>
        <translation>Стор.М&amp;онтажа</translation>
    </message>
    <message>
        <source>Б&amp;ез паек</source>
        <translation>Б&amp;ез паек</translation>
    </message>
    <message>
        <source>Экспорт</source>
        <translation>Экспорт</translation>
    </message>
    <message>
        <source>&amp;Зеркально</source>
        <translation>&amp;Зеркально</translation>
    </message>
    <message>
        <source>&amp;Нумерация плат</source>
        <translation>&amp;Нумерация плат</translation>
    </message>
    <message>
        <source>&amp;Разметка сверловки</source>
        <translation>Разметка с&amp;верловки</translation>
    </message>
    <message>
        <source>Опции</source>
        <translation>Опции</translation>
    </message>
    <message>
        <source>Экспортирование чертежа в форма- те RS-274X</source>
        <translation>Экспортирование чертежа в форма- те RS-274X</translation>
    </message>
    <message>
        <source>Сохранить</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>&amp;Закончить</source>
        <translation>За&amp;кончить</translation>
    </message>
</context>
<context>
    <name>kuprova::TLochDlg</name>
    <message>
        <source>Экспорт данных сверловки</source>
        <translation>Экспорт данных сверловки</translation>
    </message>
    <message>
        <source>Сверлить со стороны &amp;Рисунка</source>
        <translation>Сверлить со стороны &amp;Рисунка</translation>
    </message>
    <message>
        <source>Сверлить со стороны &amp;Монтажа</source>
        <translation>Сверлить со стороны &amp;Монтажа</translation>
    </message>
    <message>
        <source>Сторона сверловки</source>
        <translation>Сторона сверловки</translation>
    </message>
    <message>
        <source>Сверловка экспортируется в формате EXELLON</source>
        <translation>Сверловка экспортируется в формате EXELLON</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>О&amp;тмена</source>
        <translation>О&amp;тмена</translation>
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
        <translation>О&amp;тмена</translation>
    </message>
</context>
<context>
    <name>kuprova::ui::FabCommand</name>
    <message>
        <source>Пакет для изготовления</source>
        <translation>Пакет для изготовления</translation>
    </message>
    <message>
        <source>Архив ZIP (*.zip)</source>
        <translation>Архив ZIP (*.zip)</translation>
    </message>
    <message>
        <source>Записан архив %1:</source>
        <translation>Записан архив %1:</translation>
    </message>
    <message>
        <source>Медь стороны %1 пуста: её файл записан без рисунка.</source>
        <translation>Медь стороны %1 пуста: её файл записан без рисунка.</translation>
    </message>
    <message>
        <source>Пакет не записан.

%1</source>
        <translation>Пакет не записан.

%1</translation>
    </message>
</context>
<context>
    <name>kuprova::ui::OutputCommands</name>
    <message>
        <source>Gerberfile im RS274X-Format</source>
        <translation>Файл Гербера в формате RS274X</translation>
    </message>
    <message>
        <source>Datei wurde erfolgreich erstellt.</source>
        <translation>Файл успешно создан.</translation>
    </message>
    <message>
        <source>Datei wurde erfolgreich erstellt.
Тексты шрифта Windows не выводятся (пропущено: %1); чертёжный шрифт выводится.</source>
        <translation>Файл успешно создан.
Тексты шрифта Windows не выводятся (пропущено: %1); чертёжный шрифт выводится.</translation>
    </message>
    <message>
        <source>Gerber-274X Dateien (*.GBR)</source>
        <translation>Файлы Гербера 274X (*.GBR)</translation>
    </message>
    <message>
        <source>Drill-Dateien (Excellon) (*.DRL)</source>
        <translation>Файлы сверловки Excellon (*.DRL)</translation>
    </message>
    <message>
        <source>Datei konnte nicht erstellt werden!</source>
        <translation>Файл не удалось создать!</translation>
    </message>
    <message>
        <source>&amp;Экспорт файла</source>
        <translation>&amp;Экспорт файла</translation>
    </message>
    <message>
        <source>&amp;Формат Гербера</source>
        <translation>&amp;Формат Гербера</translation>
    </message>
    <message>
        <source>Экспорт файла в формате Гербера *.gbr</source>
        <translation>Экспорт файла в формате Гербера *.gbr</translation>
    </message>
    <message>
        <source>&amp;Сверловка (Excellon)</source>
        <translation>&amp;Сверловка (Excellon)</translation>
    </message>
    <message>
        <source>Экспорт данных сверловки в формате EXELLON</source>
        <translation>Экспорт данных сверловки в формате EXELLON</translation>
    </message>
    <message>
        <source>Все слои, сверловка и описание для изготовителя плат в одном архиве *.zip</source>
        <translation>Все слои, сверловка и описание для изготовителя плат в одном архиве *.zip</translation>
    </message>
    <message>
        <source>&amp;Пакет для изготовления…</source>
        <translation>&amp;Пакет для изготовления…</translation>
    </message>
</context>
<context>
    <name>kuprova::ui::PrintCommands</name>
    <message>
        <source>Печать на %1 невозможна.</source>
        <translation>Печать на %1 невозможна.</translation>
    </message>
    <message>
        <source>Печать не завершена.</source>
        <translation>Печать не завершена.</translation>
    </message>
</context>
<context>
    <name>kuprova::ui::PrintPrompts</name>
    <message>
        <source>Настройка принтера</source>
        <translation>Настройка принтера</translation>
    </message>
    <message>
        <source>Печать в файл PDF</source>
        <translation>Печать в файл PDF</translation>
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
        <translation>Файлы плат (*.lay *.LAY)</translation>
    </message>
    <message>
        <source>Alle Dateien (*)</source>
        <translation>Все файлы (*)</translation>
    </message>
    <message>
        <source>Layout-Dateine (*.LAY *.lay)</source>
        <translation>Файлы плат (*.LAY *.lay)</translation>
    </message>
    <message>
        <source>Layout-Makros (*.LMK *.lmk)</source>
        <translation>Макросы плат (*.LMK *.lmk)</translation>
    </message>
</context>
<context>
    <name>kuprova::ui::TForm1</name>
    <message>
        <source>&amp;Вся плата</source>
        <translation>&amp;Вся плата</translation>
    </message>
    <message>
        <source>|Показать всю плату в окне</source>
        <translation>|Показать всю плату в окне</translation>
    </message>
    <message>
        <source>&amp;Крупнее</source>
        <translation>&amp;Крупнее</translation>
    </message>
    <message>
        <source>|Увеличить масштаб</source>
        <translation>|Увеличить масштаб</translation>
    </message>
    <message>
        <source>&amp;Мельче</source>
        <translation>&amp;Мельче</translation>
    </message>
    <message>
        <source>|Уменьшить масштаб</source>
        <translation>|Уменьшить масштаб</translation>
    </message>
    <message>
        <source>Сохранить текущий чертёж или нет ?</source>
        <translation>Сохранить текущий чертёж или нет ?</translation>
    </message>
    <message>
        <source>Öffnen</source>
        <translation>Открыть</translation>
    </message>
    <message>
        <source>Datei nicht gefunden</source>
        <translation>Файл не найден</translation>
    </message>
    <message>
        <source>Сохранить Макрос</source>
        <translation>Сохранить Макрос</translation>
    </message>
    <message>
        <source>Ни один объект на чертеже не отмечен. Сохранить невозможно. </source>
        <translation>Ни один объект на чертеже не отмечен. Сохранить невозможно. </translation>
    </message>
    <message>
        <source>Es werden nur die Objekte der aktuellen Platinenseite als Makro gespeichert.</source>
        <translation>Как макрос сохраняются только объекты текущей стороны платы.</translation>
    </message>
    <message>
        <source>Вы Уверены в правильности выделения элемента для Макроса ?</source>
        <translation>Вы Уверены в правильности выделения элемента для Макроса ?</translation>
    </message>
    <message>
        <source>Statuszeile</source>
        <translation>Строка состояния</translation>
    </message>
    <message>
        <source>Автосохранение не удалось: %1</source>
        <translation>Автосохранение не удалось: %1</translation>
    </message>
    <message>
        <source>M</source>
        <translation>M</translation>
    </message>
    <message>
        <source>Новый|Начать новый чертёж</source>
        <translation>Новый|Начать новый чертёж</translation>
    </message>
    <message>
        <source>Открыть|Открыть файл чертежа платы</source>
        <translation>Открыть|Открыть файл чертежа платы</translation>
    </message>
    <message>
        <source>Сохранить|Сохранить текущий чертёж     </source>
        <translation>Сохранить|Сохранить текущий чертёж     </translation>
    </message>
    <message>
        <source>Печать|Печать текущего чертежа платы</source>
        <translation>Печать|Печать текущего чертежа платы</translation>
    </message>
    <message>
        <source>Копировать|Скопировать объект в буферную память</source>
        <translation>Копировать|Скопировать объект в буферную память</translation>
    </message>
    <message>
        <source>Вырезать|Вырезать выделенный объект в буферную память</source>
        <translation>Вырезать|Вырезать выделенный объект в буферную память</translation>
    </message>
    <message>
        <source>Вставить|Вставить объект из буферной памяти</source>
        <translation>Вставить|Вставить объект из буферной памяти</translation>
    </message>
    <message>
        <source>Удалить|Удалить выделенный объект с платы</source>
        <translation>Удалить|Удалить выделенный объект с платы</translation>
    </message>
    <message>
        <source>Дубликат|Дублировать выделенный объект</source>
        <translation>Дубликат|Дублировать выделенный объект</translation>
    </message>
    <message>
        <source>Повернуть|Повернуть выделенный объект на 90°</source>
        <translation>Повернуть|Повернуть выделенный объект на 90°</translation>
    </message>
    <message>
        <source>Отобразить (гориз)|Отобразить выделенный объект по горизонтали</source>
        <translation>Отобразить (гориз)|Отобразить выделенный объект по горизонтали</translation>
    </message>
    <message>
        <source>Отобразить (верт)|Отобразить выделенный объект по вертикали</source>
        <translation>Отобразить (верт)|Отобразить выделенный объект по вертикали</translation>
    </message>
    <message>
        <source>Выровнять|Подровнять выделенные объекты под сетку</source>
        <translation>Выровнять|Подровнять выделенные объекты под сетку</translation>
    </message>
    <message>
        <source>Группировать|Группировать выделенные объекты</source>
        <translation>Группировать|Группировать выделенные объекты</translation>
    </message>
    <message>
        <source>Разгруппировать|Разгруппировать выделенную группу объектов</source>
        <translation>Разгруппировать|Разгруппировать выделенную группу объектов</translation>
    </message>
    <message>
        <source>Макросы|Библиотека макросов</source>
        <translation>Макросы|Библиотека макросов</translation>
    </message>
    <message>
        <source>Стороны|Выбор активной стороны платы</source>
        <translation>Стороны|Выбор активной стороны платы</translation>
    </message>
    <message>
        <source>Отверстия|Очистка отверстий в пятачках</source>
        <translation>Отверстия|Очистка отверстий в пятачках</translation>
    </message>
    <message>
        <source>Переключатель окна|При включении можно перемещать панель инструментов</source>
        <translation>Переключатель окна|При включении можно перемещать панель инструментов</translation>
    </message>
    <message>
        <source>Указка</source>
        <translation>Указка</translation>
    </message>
    <message>
        <source>Указка|Указка: Выделение,Перемещение,Копирование,Разделение,Вырезка,Вставка и Удаление объектов</source>
        <translation>Указка|Указка: Выделение,Перемещение,Копирование,Разделение,Вырезка,Вставка и Удаление объектов</translation>
    </message>
    <message>
        <source>Лупа</source>
        <translation>Лупа</translation>
    </message>
    <message>
        <source>Лупа|Лупа: Для Увеличения/Уменьшения объектов</source>
        <translation>Лупа|Лупа: Для Увеличения/Уменьшения объектов</translation>
    </message>
    <message>
        <source>Проводн.</source>
        <translation>Проводн.</translation>
    </message>
    <message>
        <source>Вычерчивание проводников|Для вычерчивания проводников платы</source>
        <translation>Вычерчивание проводников|Для вычерчивания проводников платы</translation>
    </message>
    <message>
        <source>Пятачок</source>
        <translation>Пятачок</translation>
    </message>
    <message>
        <source>Вычерчивание Пятачков|Вход в режим - нажать левую а для выбора формы пятачка правую кнопку</source>
        <translation>Вычерчивание Пятачков|Вход в режим - нажать левую а для выбора формы пятачка правую кнопку</translation>
    </message>
    <message>
        <source>Кружок</source>
        <translation>Кружок</translation>
    </message>
    <message>
        <source>Вычерчивание Кружков|Вычерчивание Кружков</source>
        <translation>Вычерчивание Кружков|Вычерчивание Кружков</translation>
    </message>
    <message>
        <source>Закрас</source>
        <translation>Закрас</translation>
    </message>
    <message>
        <source>Закраска участков платы|Закраска больших участков платы не подлежащих травлению</source>
        <translation>Закраска участков платы|Закраска больших участков платы не подлежащих травлению</translation>
    </message>
    <message>
        <source>Надпись</source>
        <translation>Надпись</translation>
    </message>
    <message>
        <source>Надпись 1|Используется стандартный системный фонтовый шрифт</source>
        <translation>Надпись 1|Используется стандартный системный фонтовый шрифт</translation>
    </message>
    <message>
        <source>Надпись 2|Используется уникальный чертёжный шрифт на линейной основе</source>
        <translation>Надпись 2|Используется уникальный чертёжный шрифт на линейной основе</translation>
    </message>
    <message>
        <source>Толщина проводн.|Изменение толщины проводников-левая кнопка</source>
        <translation>Толщина проводн.|Изменение толщины проводников-левая кнопка</translation>
    </message>
    <message>
        <source>Пятачок|Установка размеров пятачка</source>
        <translation>Пятачок|Установка размеров пятачка</translation>
    </message>
    <message>
        <source>Внутр. Диаметр|Изменение Внутреннего диаметра Пятачка или Кружка нажатием левой кнопки</source>
        <translation>Внутр. Диаметр|Изменение Внутреннего диаметра Пятачка или Кружка нажатием левой кнопки</translation>
    </message>
    <message>
        <source>Внешн. Диаметр|Изменение Внешнего диаметра Пятачка или Круга нажатием левой кнопки мыши</source>
        <translation>Внешн. Диаметр|Изменение Внешнего диаметра Пятачка или Круга нажатием левой кнопки мыши</translation>
    </message>
    <message>
        <source>Сетка|Изменение размеров сетки нажатием левой кнопки мыши</source>
        <translation>Сетка|Изменение размеров сетки нажатием левой кнопки мыши</translation>
    </message>
    <message>
        <source>&amp;Файл</source>
        <translation>&amp;Файл</translation>
    </message>
    <message>
        <source>&amp;Новый файл</source>
        <translation>&amp;Новый файл</translation>
    </message>
    <message>
        <source>|Начать новый чертёж</source>
        <translation>|Начать новый чертёж</translation>
    </message>
    <message>
        <source>&amp;Открыть  </source>
        <translation>&amp;Открыть  </translation>
    </message>
    <message>
        <source>|Открыть файл с чертежом платы</source>
        <translation>|Открыть файл с чертежом платы</translation>
    </message>
    <message>
        <source>&amp;Сохранить</source>
        <translation>&amp;Сохранить</translation>
    </message>
    <message>
        <source>|Сохранить текущий чертёж     </source>
        <translation>|Сохранить текущий чертёж     </translation>
    </message>
    <message>
        <source>Сохранить &amp;Как</source>
        <translation>Сохранить &amp;Как</translation>
    </message>
    <message>
        <source>|Сохранить текущий чертёж под другим именем</source>
        <translation>|Сохранить текущий чертёж под другим именем</translation>
    </message>
    <message>
        <source>Сохранить Как &amp;Макрос</source>
        <translation>Сохранить Как &amp;Макрос</translation>
    </message>
    <message>
        <source>Пр&amp;интер настройка</source>
        <translation>Пр&amp;интер настройка</translation>
    </message>
    <message>
        <source>|Настройка параметров установленного Принтера</source>
        <translation>|Настройка параметров установленного Принтера</translation>
    </message>
    <message>
        <source>&amp;Печать    </source>
        <translation>&amp;Печать    </translation>
    </message>
    <message>
        <source>|Печать текущего чертежа платы</source>
        <translation>|Печать текущего чертежа платы</translation>
    </message>
    <message>
        <source>|Память о файле</source>
        <translation>|Память о файле</translation>
    </message>
    <message>
        <source>&amp;Закрыть</source>
        <translation>&amp;Закрыть</translation>
    </message>
    <message>
        <source>|Выход из программы</source>
        <translation>|Выход из программы</translation>
    </message>
    <message>
        <source>&amp;Правка</source>
        <translation>&amp;Правка</translation>
    </message>
    <message>
        <source>&amp;Опции</source>
        <translation>&amp;Опции</translation>
    </message>
    <message>
        <source>М&amp;акросы</source>
        <translation>М&amp;акросы</translation>
    </message>
    <message>
        <source>&amp;Размеры Платы</source>
        <translation>&amp;Размеры Платы</translation>
    </message>
    <message>
        <source>Ед. &amp;Измерений</source>
        <translation>Ед. &amp;Измерений</translation>
    </message>
    <message>
        <source>&amp;Миллиметры</source>
        <translation>&amp;Миллиметры</translation>
    </message>
    <message>
        <source>&amp;Дюймы</source>
        <translation>&amp;Дюймы</translation>
    </message>
    <message>
        <source>&amp;Плав.Подсказ</source>
        <translation>&amp;Плав.Подсказ</translation>
    </message>
    <message>
        <source>|Включить/Отключить плавающую подсказку</source>
        <translation>|Включить/Отключить плавающую подсказку</translation>
    </message>
    <message>
        <source>&amp;СтатусЛиния</source>
        <translation>&amp;СтатусЛиния</translation>
    </message>
    <message>
        <source>|Включить/Отключить подсказку на статус-линии</source>
        <translation>|Включить/Отключить подсказку на статус-линии</translation>
    </message>
    <message>
        <source>&amp;Отверстия</source>
        <translation>&amp;Отверстия</translation>
    </message>
    <message>
        <source>&amp;Стороны</source>
        <translation>&amp;Стороны</translation>
    </message>
    <message>
        <source>&amp;Стороны платы</source>
        <translation>&amp;Стороны платы</translation>
    </message>
    <message>
        <source>&amp;Активная сторона</source>
        <translation>&amp;Активная сторона</translation>
    </message>
    <message>
        <source>&amp;Показать сторону</source>
        <translation>&amp;Показать сторону</translation>
    </message>
    <message>
        <source>Сторона &amp;Рисунка  (1)</source>
        <translation>Сторона &amp;Рисунка  (1)</translation>
    </message>
    <message>
        <source>Сторона &amp;Монтажа (1)</source>
        <translation>Сторона &amp;Монтажа (1)</translation>
    </message>
    <message>
        <source>Сторона Р&amp;исунка  (2)</source>
        <translation>Сторона Р&amp;исунка  (2)</translation>
    </message>
    <message>
        <source>Сторона Мо&amp;нтажа (2)</source>
        <translation>Сторона Мо&amp;нтажа (2)</translation>
    </message>
    <message>
        <source>&amp;Помощь</source>
        <translation>&amp;Помощь</translation>
    </message>
    <message>
        <source>|Помощь: Как работать с программой</source>
        <translation>|Помощь: Как работать с программой</translation>
    </message>
    <message>
        <source>&amp;Инфо</source>
        <translation>&amp;Инфо</translation>
    </message>
    <message>
        <source>Отменит&amp;ь</source>
        <translation>Отменит&amp;ь</translation>
    </message>
    <message>
        <source>|Отмена предыдущего действия  ( Alt+BkSp )</source>
        <translation>|Отмена предыдущего действия  ( Alt+BkSp )</translation>
    </message>
    <message>
        <source>&amp;Копировать</source>
        <translation>&amp;Копировать</translation>
    </message>
    <message>
        <source>|Скопировать объект в буферную память</source>
        <translation>|Скопировать объект в буферную память</translation>
    </message>
    <message>
        <source>&amp;Вырезать</source>
        <translation>&amp;Вырезать</translation>
    </message>
    <message>
        <source>|Вырезать выделенный объект в буферную память</source>
        <translation>|Вырезать выделенный объект в буферную память</translation>
    </message>
    <message>
        <source>В&amp;ставить</source>
        <translation>В&amp;ставить</translation>
    </message>
    <message>
        <source>|Вставить объект из буферной памяти</source>
        <translation>|Вставить объект из буферной памяти</translation>
    </message>
    <message>
        <source>&amp;Дубликат</source>
        <translation>&amp;Дубликат</translation>
    </message>
    <message>
        <source>|Дублировать выделенный объект</source>
        <translation>|Дублировать выделенный объект</translation>
    </message>
    <message>
        <source>&amp;Удалить</source>
        <translation>&amp;Удалить</translation>
    </message>
    <message>
        <source>|Удалить выделенный объект с платы</source>
        <translation>|Удалить выделенный объект с платы</translation>
    </message>
    <message>
        <source>П&amp;овернуть</source>
        <translation>П&amp;овернуть</translation>
    </message>
    <message>
        <source>|Повернуть выделенный объект на 90°</source>
        <translation>|Повернуть выделенный объект на 90°</translation>
    </message>
    <message>
        <source>Ото&amp;бразить (гориз)</source>
        <translation>Ото&amp;бразить (гориз)</translation>
    </message>
    <message>
        <source>|Отобразить выделенный объект по горизонтали</source>
        <translation>|Отобразить выделенный объект по горизонтали</translation>
    </message>
    <message>
        <source>О&amp;тобразить (верт)</source>
        <translation>О&amp;тобразить (верт)</translation>
    </message>
    <message>
        <source>|Отобразить выделенный объект по вертикали</source>
        <translation>|Отобразить выделенный объект по вертикали</translation>
    </message>
    <message>
        <source>&amp;Группировать</source>
        <translation>&amp;Группировать</translation>
    </message>
    <message>
        <source>|Группировать выделенные объекты</source>
        <translation>|Группировать выделенные объекты</translation>
    </message>
    <message>
        <source>Ра&amp;згруппировать</source>
        <translation>Ра&amp;згруппировать</translation>
    </message>
    <message>
        <source>|Разгруппировать выделенную группу объектов</source>
        <translation>|Разгруппировать выделенную группу объектов</translation>
    </message>
    <message>
        <source>В&amp;ыровнять под сетку</source>
        <translation>В&amp;ыровнять под сетку</translation>
    </message>
    <message>
        <source>|Подровнять выделенные объекты под сетку</source>
        <translation>|Подровнять выделенные объекты под сетку</translation>
    </message>
    <message>
        <source>Копировать</source>
        <translation>Копировать</translation>
    </message>
    <message>
        <source>Вырезать</source>
        <translation>Вырезать</translation>
    </message>
    <message>
        <source>Вставить</source>
        <translation>Вставить</translation>
    </message>
    <message>
        <source>Дубликат</source>
        <translation>Дубликат</translation>
    </message>
    <message>
        <source>Удалить</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Повернуть</source>
        <translation>Повернуть</translation>
    </message>
    <message>
        <source>Отобразить (гориз)</source>
        <translation>Отобразить (гориз)</translation>
    </message>
    <message>
        <source>Отобразить (верт)</source>
        <translation>Отобразить (верт)</translation>
    </message>
    <message>
        <source>Группировать</source>
        <translation>Группировать</translation>
    </message>
    <message>
        <source>Разгруппировать</source>
        <translation>Разгруппировать</translation>
    </message>
    <message>
        <source>Убрать узел</source>
        <translation>Убрать узел</translation>
    </message>
    <message>
        <source>Новый узел</source>
        <translation>Новый узел</translation>
    </message>
    <message>
        <source>без имени</source>
        <translation>без имени</translation>
    </message>
    <message>
        <source>Редактор был закрыт, не сохранив чертёж:

%1
автосохранён %2, объектов: %3

Восстановить его?</source>
        <translation>Редактор был закрыт, не сохранив чертёж:

%1
автосохранён %2, объектов: %3

Восстановить его?</translation>
    </message>
    <message>
        <source>Инстр</source>
        <translation>Инстр</translation>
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
        <translation>Kuprova — Помощь</translation>
    </message>
    <message>
        <source>◀ Назад</source>
        <translation>◀ Назад</translation>
    </message>
    <message>
        <source>Назад (Alt+Влево)</source>
        <translation>Назад (Alt+Влево)</translation>
    </message>
    <message>
        <source>Вперёд ▶</source>
        <translation>Вперёд ▶</translation>
    </message>
    <message>
        <source>Вперёд (Alt+Вправо)</source>
        <translation>Вперёд (Alt+Вправо)</translation>
    </message>
    <message>
        <source>Содержание</source>
        <translation>Содержание</translation>
    </message>
    <message>
        <source>К содержанию</source>
        <translation>К содержанию</translation>
    </message>
</context>
<context>
    <name>kuprova::ui::TKachel_Dlg</name>
    <message>
        <source>Кол-во</source>
        <translation>Кол-во</translation>
    </message>
    <message>
        <source>Число рисунковn</source>
        <translation>Число рисунков</translation>
    </message>
    <message>
        <source>Зазор между ними</source>
        <translation>Зазор между ними</translation>
    </message>
    <message>
        <source>мм</source>
        <translation>мм</translation>
    </message>
</context>
<context>
    <name>kuprova::ui::TKorrekturDlg</name>
    <message>
        <source>Die Korrekturfaktoren müssen<byte value="xd"/>zwischen 0.8...1.2 liegen.<byte value="xd"/></source>
        <translation>Поправочные коэффициенты должны<byte value="xd"/>быть в пределах 0.8...1.2.<byte value="xd"/></translation>
    </message>
    <message>
        <source>Коэфф-нт поправки</source>
        <translation>Коэфф-нт поправки</translation>
    </message>
    <message>
        <source>При подключении некоторых принтеров распечатка может выходить в искажённом виде. Для исправле- ния введите горизонтальный и вертикальный коэф- фициенты поправок. 1 на распрямление, 1 на анти- сплющивание распечатки.</source>
        <translation>При подключении некоторых принтеров распечатка может выходить в искажённом виде. Для исправле- ния введите горизонтальный и вертикальный коэф- фициенты поправок. 1 на распрямление, 1 на анти- сплющивание распечатки.</translation>
    </message>
    <message>
        <source>Горизонт. поправка:</source>
        <translation>Горизонт. поправка:</translation>
    </message>
    <message>
        <source>Вертик. поправка:</source>
        <translation>Вертик. поправка:</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Информация</translation>
    </message>
</context>
<context>
    <name>kuprova::ui::TL_Groesse</name>
    <message>
        <source>Чертёж</source>
        <translation>Чертёж</translation>
    </message>
    <message>
        <source>Размеры   (макс. 300x300 мм)</source>
        <translation>Размеры   (макс. 300x300 мм)</translation>
    </message>
    <message>
        <source>Ширина [мм]:</source>
        <translation>Ширина [мм]:</translation>
    </message>
    <message>
        <source>Высота [мм]:</source>
        <translation>Высота [мм]:</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>О&amp;тмена</source>
        <translation>О&amp;тмена</translation>
    </message>
    <message>
        <source>Der Wert muß zwischen 10..300 мм liegen.</source>
        <translation>Значение должно быть в пределах 10..300 мм.</translation>
    </message>
</context>
<context>
    <name>kuprova::ui::TLinienText_Dlg</name>
    <message>
        <source>Чертёжный шрифт</source>
        <translation>Чертёжный шрифт</translation>
    </message>
    <message>
        <source>Надпись</source>
        <translation>Надпись</translation>
    </message>
    <message>
        <source>Высота [мм]</source>
        <translation>Высота [мм]</translation>
    </message>
    <message>
        <source>Межбуквен. Зазор</source>
        <translation>Межбуквен. Зазор</translation>
    </message>
    <message>
        <source>нормальный</source>
        <translation>нормальный</translation>
    </message>
    <message>
        <source>широкий</source>
        <translation>широкий</translation>
    </message>
    <message>
        <source>Толщина Букв</source>
        <translation>Толщина Букв</translation>
    </message>
    <message>
        <source>меньше</source>
        <translation>меньше</translation>
    </message>
    <message>
        <source>норма</source>
        <translation>норма</translation>
    </message>
    <message>
        <source>больше</source>
        <translation>больше</translation>
    </message>
    <message>
        <source>Повернуть</source>
        <translation>Повернуть</translation>
    </message>
</context>
<context>
    <name>kuprova::ui::TMakroFenster</name>
    <message>
        <source>Макрос</source>
        <translation>Макрос</translation>
    </message>
    <message>
        <source>&amp;Видим</source>
        <translation>&amp;Видим</translation>
    </message>
    <message>
        <source>Удалить</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Удалить выделенный объектn</source>
        <translation>Удалить выделенный объект</translation>
    </message>
    <message>
        <source>Нажми-Тащи</source>
        <translation>Нажми-Тащи</translation>
    </message>
    <message>
        <source>Möchten Sie das Makro &quot;%1&quot; löschen ?</source>
        <translation>Удалить макрос &quot;%1&quot;?</translation>
    </message>
    <message>
        <source>%1: cannot delete the file: %2</source>
        <translation>%1: не удаётся удалить файл: %2</translation>
    </message>
</context>
<context>
    <name>kuprova::ui::TP_Layer</name>
    <message>
        <source>Стороны платы</source>
        <translation>Стороны платы</translation>
    </message>
    <message>
        <source>Ст.&amp;Рисунка</source>
        <translation>Ст.&amp;Рисунка</translation>
    </message>
    <message>
        <source>Ст.&amp;Монтажа</source>
        <translation>Ст.&amp;Монтажа</translation>
    </message>
    <message>
        <source>Ст.Р&amp;исунка</source>
        <translation>Ст.Р&amp;исунка</translation>
    </message>
    <message>
        <source>Ст.М&amp;онтажа</source>
        <translation>Ст.М&amp;онтажа</translation>
    </message>
    <message>
        <source>Показать</source>
        <translation>Показать</translation>
    </message>
    <message>
        <source>Активная</source>
        <translation>Активная</translation>
    </message>
</context>
<context>
    <name>kuprova::ui::TPrint_Dlg</name>
    <message>
        <source>Сторона &amp;1</source>
        <translation>Сторона &amp;1</translation>
    </message>
    <message>
        <source>Печать 1 стороны</source>
        <translation>Печать 1 стороны</translation>
    </message>
    <message>
        <source>Сторона &amp;2</source>
        <translation>Сторона &amp;2</translation>
    </message>
    <message>
        <source>Печать 2 стороны|</source>
        <translation>Печать 2 стороны|</translation>
    </message>
    <message>
        <source>&amp;Плата</source>
        <translation>&amp;Плата</translation>
    </message>
    <message>
        <source>Чертёж медных Дорожек</source>
        <translation>Чертёж медных Дорожек</translation>
    </message>
    <message>
        <source>&amp;Элемент</source>
        <translation>&amp;Элемент</translation>
    </message>
    <message>
        <source>Чертёж с элементами|</source>
        <translation>Чертёж с элементами|</translation>
    </message>
    <message>
        <source>Па&amp;йка</source>
        <translation>Па&amp;йка</translation>
    </message>
    <message>
        <source>Печать &quot;маски&quot; паек|</source>
        <translation>Печать &quot;маски&quot; паек|</translation>
    </message>
    <message>
        <source>С&amp;верлов</source>
        <translation>С&amp;верлов</translation>
    </message>
    <message>
        <source>План сверловки|</source>
        <translation>План сверловки|</translation>
    </message>
    <message>
        <source>Farbe für Kupferlayer|</source>
        <translation>Цвет медного слоя|</translation>
    </message>
    <message>
        <source>Farbe für Bestückungslayer|</source>
        <translation>Цвет слоя элементов|</translation>
    </message>
    <message>
        <source>Farbe für Lötstoppmaske|</source>
        <translation>Цвет маски паек|</translation>
    </message>
    <message>
        <source>Farbe für Bohrplan|</source>
        <translation>Цвет плана сверловки|</translation>
    </message>
    <message>
        <source>&amp;Зеркально</source>
        <translation>&amp;Зеркально</translation>
    </message>
    <message>
        <source>Печатать Зеркально</source>
        <translation>Печатать Зеркально</translation>
    </message>
    <message>
        <source>&amp;Кресты</source>
        <translation>&amp;Кресты</translation>
    </message>
    <message>
        <source>Крестовая разметка|</source>
        <translation>Крестовая разметка|</translation>
    </message>
    <message>
        <source>&amp;Рамка</source>
        <translation>&amp;Рамка</translation>
    </message>
    <message>
        <source>Печать с рамкой|</source>
        <translation>Печать с рамкой|</translation>
    </message>
    <message>
        <source>&amp;Негатив</source>
        <translation>&amp;Негатив</translation>
    </message>
    <message>
        <source>Негатив|Слои белым по цвету слоя внутри платы, для негативного фоторезиста</source>
        <translation>Негатив|Слои белым по цвету слоя внутри платы, для негативного фоторезиста</translation>
    </message>
    <message>
        <source>Масштаб в оригинале</source>
        <translation>Масштаб в оригинале</translation>
    </message>
    <message>
        <source>Выборочный масштаб|</source>
        <translation>Выборочный масштаб|</translation>
    </message>
    <message>
        <source>Skalierung einstellen|</source>
        <translation>Настроить масштаб|</translation>
    </message>
    <message>
        <source>&amp;Настр-ка</source>
        <translation>На&amp;стр-ка</translation>
    </message>
    <message>
        <source>Настройка принтера|</source>
        <translation>Настройка принтера|</translation>
    </message>
    <message>
        <source>&amp;Поправка</source>
        <translation>Поправк&amp;а</translation>
    </message>
    <message>
        <source>Ввести поправочный коэффиц|</source>
        <translation>Ввести поправочный коэффиц|</translation>
    </message>
    <message>
        <source>К&amp;олич-во</source>
        <translation>К&amp;олич-во</translation>
    </message>
    <message>
        <source>Кол-во на листе|</source>
        <translation>Кол-во на листе|</translation>
    </message>
    <message>
        <source>&amp;Печать</source>
        <translation>Пе&amp;чать</translation>
    </message>
    <message>
        <source>Начать печать</source>
        <translation>Начать печать</translation>
    </message>
    <message>
        <source>О&amp;тмена</source>
        <translation>О&amp;тмена</translation>
    </message>
    <message>
        <source>Отмена диалога|</source>
        <translation>Отмена диалога|</translation>
    </message>
</context>
<context>
    <name>kuprova::ui::TTXT_Dlg</name>
    <message>
        <source>Текст-Windows</source>
        <translation>Текст-Windows</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Текст</translation>
    </message>
    <message>
        <source>Высота мм:</source>
        <translation>Высота мм:</translation>
    </message>
</context>
<context>
    <name>kuprova::ui::TTitelDlg</name>
    <message>
        <source>Инфо</source>
        <translation>Инфо</translation>
    </message>
    <message>
        <source>Закрыть</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>не указана в этой сборке</source>
        <translation>не указана в этой сборке</translation>
    </message>
    <message>
        <source>Kuprova %1

Редактор рисунка одно- и двусторонних печатных плат: проводники, пятачки, закраски и надписи на четырёх сторонах, вывод в форматах Gerber RS-274X и Excellon.

Интерфейс программы на русском языке; немецкие сообщения оставлены такими, какими их знают её пользователи.

Лицензия: %2</source>
        <translation>Kuprova %1

Редактор рисунка одно- и двусторонних печатных плат: проводники, пятачки, закраски и надписи на четырёх сторонах, вывод в форматах Gerber RS-274X и Excellon.

Интерфейс программы на русском языке (или на английском, по языку системы).

Лицензия: %2</translation>
    </message>
    <message>
        <source>Перевод</source>
        <translation>Перевод</translation>
    </message>
</context>
</TS>
