/*
 * Maps the current tool, and for some tools whether a mouse gesture is under way, to a fixed
 * status-line text. Only the pointer, track, zoom and area tools have a second text for the
 * gesture. The stroke-text tool gets null.
 */
#include "core/editor/hints.h"

namespace kuprova {

const char* DrawingAreaHint(Tool tool, bool gesture) {
  switch (tool) {
    case Tool::kPointer:
      return gesture ? "|Указка: Выделение участка платы"
                     : "|Выделение,Перемещение,Копирование,Вырезка,Вставка,Удаление объектов";
    case Tool::kTrack:
      return gesture ? "|Переместить мышь до конца линии нажать левую, а затем правую кнопки мыши"
                     : "|Установить * на начало линии, нажать левую кнопку";
    case Tool::kPad:
    case Tool::kRing:
      return "|Фиксация в нужном месте - левой кнопкой";
    case Tool::kZoom:
      return gesture ? "|Лупа: Выделение участка для увелич."
                     : "|Правая  = Лупа - , Левая = Лупа + .Удержание = Выделен.Области";
    case Tool::kText:
      return "|Text: Plazieren mit linker Maustaste";
    case Tool::kArea:
      return gesture ? "|Для вычерчивания использовать левую и правую кнопки мыши"
                     : "|Уст. и нажать лев. кнопку";
    case Tool::kStrokeText:
      break;
  }
  // Also reached by any Tool value outside the listed enumerators, since every named case except
  // stroke text returns earlier.
  return nullptr;
}

}  // namespace kuprova
