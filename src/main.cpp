#include "lib/host_application.h"
#include "lib/process_end.h"

#include <QtQml/qqmlextensionplugin.h>

Q_IMPORT_QML_PLUGIN(Qorvid_PalettePlugin)

int main(int argc, char** argv)
{
    qorvid::host::endProcess(qorvid::host::runHost(argc, argv));
}
