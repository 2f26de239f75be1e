import QtQuick
import Qorvid.Palette

// The notices, stacked in a strip as wide as the window, newest at the bottom; each slides in and fades
// out.
ListView {
    id: host
    objectName: "notifications"
    height: contentHeight
    spacing: 8
    interactive: false
    model: NotificationCenter
    Accessible.role: Accessible.List
    Accessible.name: qsTr("Notifications")

    delegate: Toast {}

    add: Transition {
        ParallelAnimation {
            NumberAnimation { property: "opacity"; from: 0; to: 1; duration: 200; easing.type: Easing.OutCubic }
            NumberAnimation { property: "y"; from: 16; duration: 200; easing.type: Easing.OutCubic }
        }
    }
    remove: Transition {
        ParallelAnimation {
            NumberAnimation { property: "opacity"; to: 0; duration: 180 }
            NumberAnimation { property: "scale"; to: 0.95; duration: 180 }
        }
    }
    displaced: Transition { NumberAnimation { property: "y"; duration: 180; easing.type: Easing.OutCubic } }
}
