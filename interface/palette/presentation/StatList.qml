import QtQuick
import Qorvid.Palette

// An item's stats as a wrapping row of chips: the stat's icon and its formatted value, in yellow for a
// radiant item. Without any stat it says so. What it shows is decided in C++ (presentation/stat_list_value.h).
Item {
    id: statList

    property statListValue presentation

    implicitWidth: presentation.empty ? emptyText.implicitWidth : chips.implicitWidth
    implicitHeight: presentation.empty ? emptyText.implicitHeight : chips.implicitHeight

    Text {
        id: emptyText
        objectName: "noStatsText"
        visible: statList.presentation.empty
        text: statList.presentation.emptyText
        textFormat: Text.PlainText
        color: statList.presentation.emptyColor
        font.pixelSize: 12
        font.italic: true
    }

    Flow {
        id: chips
        objectName: "statChips"
        visible: !statList.presentation.empty
        width: statList.width > 0 ? statList.width : implicitWidth
        spacing: 12

        Repeater {
            model: statList.presentation.chips

            Row {
                required property statChipValue modelData
                objectName: "statChip"
                spacing: 4

                Image {
                    width: 20
                    height: 20
                    anchors.verticalCenter: parent.verticalCenter
                    source: parent.modelData.iconUrl
                    sourceSize: Qt.size(40, 40)
                    asynchronous: true
                    visible: status !== Image.Error
                    Accessible.role: Accessible.Graphic
                    Accessible.name: parent.modelData.label
                }

                Text {
                    objectName: "statValue"
                    anchors.verticalCenter: parent.verticalCenter
                    text: parent.modelData.text
                    textFormat: Text.PlainText
                    color: parent.modelData.color
                    font.pixelSize: 12
                    font.weight: Font.DemiBold
                }
            }
        }
    }
}
