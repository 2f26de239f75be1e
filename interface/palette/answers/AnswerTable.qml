import QtQuick
import Qorvid.Palette

// One table an answer was worked from: its title, headings and rows, the row the answer reads marked.
Column {
    id: root
    property var table // an AnswerTableView
    readonly property int columns: Math.max(1, root.table.headings.length)
    readonly property real columnWidth: (width - 32) / columns
    spacing: 8

    Text {
        text: root.table.title
        textFormat: Text.PlainText
        color: Theme.detailHeading
        font.pixelSize: Theme.textSmall
        font.weight: Font.DemiBold
        font.capitalization: Font.AllUppercase
    }
    Rectangle {
        objectName: "answerTable"
        width: root.width
        height: body.height + 24
        radius: 10
        color: Theme.detailBoxFill
        Accessible.role: Accessible.Table
        Accessible.name: root.table.title

        Column {
            id: body
            x: 16
            y: 12
            width: parent.width - 32
            Row {
                Repeater {
                    model: root.table.headings
                    Text {
                        required property string modelData
                        required property int index
                        width: root.columnWidth
                        leftPadding: 6
                        rightPadding: 6
                        bottomPadding: 6
                        text: modelData
                        textFormat: Text.PlainText
                        color: Theme.detailHeading
                        horizontalAlignment: index === 0 ? Text.AlignLeft : Text.AlignRight
                        font.pixelSize: Theme.textSmall
                        font.weight: Font.DemiBold
                    }
                }
            }
            Rectangle { width: body.width; height: 1; color: Theme.tableHeadLine }
            Repeater {
                model: root.table.rows
                Rectangle {
                    id: line
                    required property var modelData // an AnswerTableRow
                    objectName: "answerTableRow"
                    width: body.width
                    height: cells.height
                    radius: 4
                    color: modelData.highlighted ? Theme.answerRowFill : "transparent"
                    Row {
                        id: cells
                        Repeater {
                            model: line.modelData.cells
                            Text {
                                required property string modelData
                                required property int index
                                width: root.columnWidth
                                leftPadding: 6
                                rightPadding: 6
                                topPadding: 5
                                bottomPadding: 5
                                text: modelData
                                textFormat: Text.PlainText
                                wrapMode: Text.Wrap
                                color: line.modelData.highlighted ? Theme.answerTint : (index === 0 ? Theme.detailText : Theme.detailValue)
                                horizontalAlignment: index === 0 ? Text.AlignLeft : Text.AlignRight
                                font.pixelSize: Theme.textBody
                                font.weight: line.modelData.highlighted ? Font.DemiBold : Font.Normal
                            }
                        }
                    }
                }
            }
        }
    }
}
