import QtQuick
import Qorvid.Palette

// The 20 px box of a checklist line: ticked (green, with a thick tick) for a done task, empty for an
// open one, lit while the pointer is over it.
Rectangle {
    id: box
    property bool ticked: false
    property bool lit: false

    width: 20
    height: 20
    radius: 5
    border.width: ticked ? 1 : 2
    border.color: ticked ? Theme.checklistTickBorder : (lit ? Theme.checklistBoxHoverBorder : Theme.checklistBoxBorder)
    color: ticked ? Theme.checklistTickFill : (lit ? Theme.checklistBoxHoverFill : "transparent")
    Behavior on border.color { ColorAnimation { duration: 120 } }

    Icon {
        anchors.centerIn: parent
        visible: box.ticked
        name: "Check"
        size: 14
        font.bold: true
        color: Theme.checklistDoneGlyph
    }
}
