#ifndef VANTORA_APP_NEWFROMTEMPLATEENUM_HPP
#define VANTORA_APP_NEWFROMTEMPLATEENUM_HPP

#include <QMetaType>

namespace vantora {

// The template a new model starts from; there is only the empty one.
enum NewFromTemplateEnum
{
  NEWFROM_EMPTY = 0
};

}  // namespace vantora

Q_DECLARE_METATYPE(vantora::NewFromTemplateEnum)

#endif  // VANTORA_APP_NEWFROMTEMPLATEENUM_HPP
