import QtQuick
import Qorvid.Palette

// A row's leading picture, 40 px with rounded corners, optionally framed (the champion's cost color) and
// marked as unlockable. A picture that fails to load is hidden; the frame and marker stay.
Item {
    id: leading
    property url source
    property color frameColor: "transparent"
    property bool framed: false
    property bool unlockable: false

    implicitWidth: 40
    implicitHeight: 40

    Rectangle {
        anchors.fill: parent
        radius: 6
        color: RowStyles.imageBackdrop
    }
    RoundedImage {
        objectName: "leadingPicture"
        anchors.fill: parent
        radius: 6
        source: leading.source
    }
    Rectangle {
        objectName: "leadingFrame"
        visible: leading.framed
        anchors.fill: parent
        radius: 6
        color: "transparent"
        border.width: 2
        border.color: leading.frameColor
    }
    Image {
        objectName: "unlockMarker"
        visible: leading.unlockable && status === Image.Ready
        x: -4
        y: -4
        width: 16
        height: 16
        source: RowStyles.unlockMarkerUrl
        sourceSize: Qt.size(32, 32)
        Accessible.role: Accessible.Graphic
        Accessible.name: qsTr("Unlockable")
    }
}
