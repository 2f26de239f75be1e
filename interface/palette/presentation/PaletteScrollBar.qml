import QtQuick
import QtQuick.Controls.Basic

// The lists' scroll bar: 8 px wide on a transparent track, a white thumb at 30 % (50 % under the
// pointer) with 4 px rounded ends.
ScrollBar {
    id: bar
    policy: ScrollBar.AsNeeded
    padding: 0
    Accessible.name: qsTr("Scroll")

    contentItem: Rectangle {
        implicitWidth: 8
        implicitHeight: 40
        radius: 4
        color: bar.hovered || bar.pressed ? Theme.scrollThumbHover : Theme.scrollThumb
        opacity: bar.size < 1 ? 1 : 0
        Behavior on color { ColorAnimation { duration: 120 } }
    }
    background: Item {}
}
