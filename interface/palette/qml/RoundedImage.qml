import QtQuick
import Qorvid.Palette

// A picture with rounded corners. The asset table cuts the corners as the picture loads, so this is a
// plain image on every scene graph backend and draws whenever it is on screen, also in a reused row.
// Nothing is drawn while the picture loads or when it fails to load.
Item {
    id: picture
    property url source
    property real radius: 6

    visible: image.status === Image.Ready
    Accessible.ignored: true

    Image {
        id: image
        anchors.fill: parent
        source: picture.width > 0 ? Assets.roundedPictureUrl(picture.source, picture.radius, picture.width) : ""
        sourceSize: Qt.size(picture.width * 2, picture.height * 2)
        asynchronous: true
        smooth: true
    }
}
