import QtQuick
import Qorvid.Palette
import QtQuick.Controls.Basic

// The game-info body: the entry's name and description, then its table (with the duplicator tip after
// the pool), or its loot boxes. `body` is DetailController.gameInfoBody.
Column {
    id: root
    property gameInfoBodyValue body
    spacing: 0

    DetailTitle {
        width: root.width
        text: root.body.name
    }
    Item { width: 1; height: 8 }
    Text {
        objectName: "gameInfoDescription"
        width: root.width
        text: root.body.description
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        color: Theme.textMuted
        font.pixelSize: 14
    }
    Item { width: 1; height: 16; visible: root.body.layout !== "plain" }

    Rectangle {
        objectName: "gameInfoTable"
        visible: root.body.layout === "table"
        width: root.width
        height: visible ? table.height + 32 : 0
        radius: 10
        color: Theme.detailBoxFill
        Accessible.role: Accessible.Table
        Accessible.name: root.body.name

        Flickable {
            anchors.fill: parent
            anchors.margins: 16
            contentWidth: table.width
            contentHeight: table.height
            flickableDirection: Flickable.HorizontalFlick
            boundsBehavior: Flickable.StopAtBounds
            clip: true
            ScrollBar.horizontal: PaletteScrollBar { orientation: Qt.Horizontal }

            Column {
                id: table
                readonly property int columnCount: root.body.columns.length
                readonly property real columnWidth: Math.max(96, (root.width - 32) / Math.max(1, columnCount))
                width: columnWidth * columnCount

                Row {
                    Repeater {
                        model: root.body.columns
                        Text {
                            required property tableColumnValue modelData
                            objectName: "tableHeading"
                            width: table.columnWidth
                            leftPadding: 6
                            rightPadding: 6
                            bottomPadding: 8
                            text: modelData.title
                            textFormat: Text.PlainText
                            color: modelData.headingColor
                            horizontalAlignment: modelData.align === "center" ? Text.AlignHCenter
                                               : modelData.align === "right" ? Text.AlignRight : Text.AlignLeft
                            font.pixelSize: 14
                            font.weight: Font.DemiBold
                        }
                    }
                }
                Rectangle { width: table.width; height: 1; color: Theme.tableHeadLine }
                Repeater {
                    model: root.body.rows
                    Column {
                        id: tableRow
                        required property tableRowValue modelData
                        required property int index
                        objectName: "tableRow"
                        Row {
                            Repeater {
                                model: tableRow.modelData.cells
                                Text {
                                    required property tableCellValue modelData
                                    required property int index
                                    readonly property tableColumnValue column: root.body.columns[index]
                                    objectName: "tableCell"
                                    width: table.columnWidth
                                    leftPadding: 6
                                    rightPadding: 6
                                    topPadding: 7
                                    bottomPadding: 7
                                    text: modelData.text
                                    textFormat: Text.PlainText
                                    wrapMode: Text.Wrap
                                    color: modelData.color
                                    horizontalAlignment: column.align === "center" ? Text.AlignHCenter
                                                       : column.align === "right" ? Text.AlignRight : Text.AlignLeft
                                    font.pixelSize: column.cellSize
                                    font.family: column.mono ? Theme.tabularFiguresFamily : Qt.application.font.family
                                }
                            }
                        }
                        Rectangle {
                            visible: tableRow.index < root.body.rows.length - 1
                            width: table.width
                            height: 1
                            color: Theme.tableRowLine
                        }
                    }
                }
            }
        }
    }

    Item { width: 1; height: 16; visible: root.body.tip }
    Rectangle {
        objectName: "duplicatorTip"
        visible: root.body.tip
        width: root.width
        height: visible ? tipText.implicitHeight + 24 : 0
        radius: 8
        color: Theme.tipFill
        border.width: 1
        border.color: Theme.tipBorder
        Text {
            id: tipText
            x: 12
            y: 12
            width: parent.width - 24
            text: "<b>" + qsTr("Tip:") + "</b>" + qsTr(" A Champion Duplicator can create a champion even if the pool is empty.")
            textFormat: Text.StyledText
            wrapMode: Text.Wrap
            color: Theme.tipText
            font.pixelSize: 12
        }
    }

    Column {
        objectName: "lootTables"
        visible: root.body.layout === "loot"
        width: root.width
        spacing: 12
        Repeater {
            model: root.body.lootTables
            Rectangle {
                id: lootBox
                required property lootTableValue modelData
                objectName: "lootBox"
                width: root.width
                height: lootColumn.implicitHeight + 24
                radius: 10
                color: Theme.detailBoxFill
                border.width: 1
                border.color: Theme.tableHeadLine
                Accessible.role: Accessible.Grouping
                Accessible.name: modelData.name
                Column {
                    id: lootColumn
                    x: 12
                    y: 12
                    width: parent.width - 24
                    spacing: 6
                    Item {
                        width: parent.width
                        height: Math.max(lootName.implicitHeight, lootValue.implicitHeight)
                        Text {
                            id: lootName
                            width: parent.width - lootValue.width - 12
                            text: lootBox.modelData.name
                            textFormat: Text.PlainText
                            wrapMode: Text.Wrap
                            color: Theme.textWhite
                            font.pixelSize: 16
                            font.weight: Font.DemiBold
                        }
                        Row {
                            id: lootValue
                            anchors.right: parent.right
                            anchors.verticalCenter: parent.verticalCenter
                            spacing: 8
                            Text { text: lootBox.modelData.gold; textFormat: Text.PlainText; color: Theme.lootGold; font.pixelSize: 12 }
                            Text { text: lootBox.modelData.sunshards; textFormat: Text.PlainText; color: Theme.lootShards; font.pixelSize: 12 }
                        }
                    }
                    Repeater {
                        model: lootBox.modelData.items
                        Rectangle {
                            required property lootItemValue modelData
                            width: lootColumn.width
                            height: lootItem.implicitHeight + 8
                            radius: 6
                            color: Theme.lootBand
                            Text {
                                id: lootItem
                                x: 8
                                y: 4
                                width: parent.width - lootOdds.width - 24
                                text: parent.modelData.name
                                textFormat: Text.PlainText
                                wrapMode: Text.Wrap
                                color: Theme.detailText
                                font.pixelSize: 12
                            }
                            Text {
                                id: lootOdds
                                anchors.right: parent.right
                                anchors.rightMargin: 8
                                y: 4
                                text: parent.modelData.odds
                                textFormat: Text.PlainText
                                color: Theme.textMuted
                                font.pixelSize: 12
                            }
                        }
                    }
                }
            }
        }
    }
}
