import QtQuick
import Qorvid.Palette

// A picture that tries its addresses in order until one loads; hidden when none does.
Image {
    id: picture
    // Addresses of the asset table (from C++), best first.
    property var sources: []
    property int attempt: 0

    source: attempt < sources.length ? sources[attempt] : ""
    visible: status === Image.Ready
    asynchronous: true
    sourceSize: Qt.size(width * 2, height * 2)
    onSourcesChanged: attempt = 0
    onStatusChanged: if (status === Image.Error) attempt += 1
    Accessible.ignored: true
}
