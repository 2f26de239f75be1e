import QtQuick
import Qorvid.Palette

// A picture with rounded corners. The asset table cuts the corners as the picture loads, so this is a
// plain image on every scene graph backend and draws whenever it is on screen, also in a reused row.
// While the game's art downloads, its drawn stand-in shows; nothing is drawn when a picture fails.
Item {
    id: picture
    property url source
    property real radius: 6

    visible: image.status === Image.Ready || standIn.status === Image.Ready
    Accessible.ignored: true

    Image {
        id: standIn
        anchors.fill: parent
        visible: image.status !== Image.Ready
        source: image.status === Image.Loading ? Assets.standInWhileLoading(image.source) : ""
        sourceSize: image.sourceSize
        asynchronous: true
        smooth: true
    }

    Image {
        id: image
        anchors.fill: parent
        source: picture.width > 0 ? Assets.roundedPictureUrl(picture.source, picture.radius, picture.width) : ""
        sourceSize: Qt.size(picture.width * 2, picture.height * 2)
        asynchronous: true
        smooth: true
    }
}
