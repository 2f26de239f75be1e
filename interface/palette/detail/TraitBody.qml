import QtQuick
import Qorvid.Palette

// The trait body: header with icon, name and type chip, then the description, the breakpoints and the
// champions that carry it.
Column {
    id: root
    property traitBodyValue body
    spacing: 16

    Row {
        width: root.width
        spacing: 16
        Image {
            id: icon
            width: 48
            height: 48
            anchors.verticalCenter: parent.verticalCenter
            source: root.body.imageUrl
            fillMode: Image.PreserveAspectFit
            sourceSize: Qt.size(96, 96)
            asynchronous: true
            visible: status === Image.Ready
            Accessible.ignored: true
        }
        Column {
            anchors.verticalCenter: parent.verticalCenter
            width: root.width - (icon.visible ? icon.width + 16 : 0)
            spacing: 8
            DetailTitle {
                width: parent.width
                text: root.body.name
                secondName: root.body.englishName
            }
            DetailChip {
                objectName: "typeChip"
                value: root.body.typeChip
                visible: label !== ""
            }
        }
    }
    DetailSection {
        width: root.width
        title: qsTr("Description")
        Text {
            objectName: "descriptionText"
            width: root.width
            text: root.body.description
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            color: Theme.detailText
            font.pixelSize: 14
            lineHeight: 1.3
            lineHeightMode: Text.ProportionalHeight
        }
    }
    DetailSection {
        width: root.width
        title: qsTr("Breakpoints")
        visible: root.body.breakpoints.length > 0
        Flow {
            width: root.width
            spacing: 8
            Repeater {
                model: root.body.breakpoints
                DetailChip {
                    required property chipValue modelData
                    objectName: "breakpointChip"
                    value: modelData
                }
            }
        }
    }
    DetailSection {
        width: root.width
        title: qsTr("Champions")
        visible: root.body.champions.length > 0
        Flow {
            width: root.width
            spacing: 8
            Repeater {
                model: root.body.champions
                ChampionTile { required property championTileValue modelData; entry: modelData }
            }
        }
    }
}
