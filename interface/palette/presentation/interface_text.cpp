#include "palette/presentation/interface_text.h"

#include <QCoreApplication>

#include <string>

namespace qorvid::palette {

QString interfaceText(std::string_view english)
{
    return QCoreApplication::translate(interfaceTextContext, std::string(english).c_str());
}

} // namespace qorvid::palette
