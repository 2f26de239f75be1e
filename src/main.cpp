#include "lib/host_application.h"

#include <QtQml/qqmlextensionplugin.h>

Q_IMPORT_QML_PLUGIN(Qorvid_PalettePlugin)

int main(int argc, char** argv)
{
    return qorvid::host::runHost(argc, argv);
}
