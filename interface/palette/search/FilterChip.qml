import QtQuick

// A small pill of the filter bar: the scope or the subfilter.
Rectangle {
    property var chip
    implicitWidth: label.implicitWidth + 16
    implicitHeight: 22
    radius: 11
    color: chip ? chip.fill : "transparent"
    Accessible.role: Accessible.StaticText
    Accessible.name: chip ? chip.text : ""

    Text {
        id: label
        anchors.centerIn: parent
        text: chip ? chip.text : ""
        textFormat: Text.PlainText
        color: chip ? chip.textColor : "transparent"
        font.pixelSize: Theme.textSmall
        font.weight: Font.Medium
    }
}
