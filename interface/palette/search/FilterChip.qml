import QtQuick
import Qorvid.Palette

// A small pill of the filter bar: the scope or the subfilter.
Rectangle {
    property searchChipValue chip
    implicitWidth: label.implicitWidth + 16
    implicitHeight: 22
    radius: 11
    color: chip.shown ? chip.fill : "transparent"
    Accessible.role: Accessible.StaticText
    Accessible.name: chip.text

    Text {
        id: label
        anchors.centerIn: parent
        text: chip.text
        textFormat: Text.PlainText
        color: chip.shown ? chip.textColor : "transparent"
        font.pixelSize: Theme.textSmall
        font.weight: Font.Medium
    }
}
