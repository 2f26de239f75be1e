import QtQuick
import Qorvid.Palette

// The answer row, first in the list: the question's glyph, the answer over how the question was read,
// the pictures of the items a craft names, and the key that copies the answer. A question that cannot
// be answered says why in the same place.
ListEntry {
    id: row
    required property int index
    required property var answer // an AnswerView
    readonly property color tint: answer.invalid ? Theme.answerInvalidTint : Theme.answerTint

    objectName: "answerRow"
    width: ListView.view.width - ListView.view.leftMargin - ListView.view.rightMargin
    implicitHeight: Math.max(56, texts.implicitHeight + 16)
    entryIndex: index
    highlighted: index === ListView.view.highlightIndex
    accessibleName: answer.title + ". " + answer.subtitle
    ListView.onPooled: visible = false
    ListView.onReused: visible = true

    Rectangle {
        id: glyph
        width: 32
        height: 32
        radius: 8
        color: Theme.alpha(row.tint, 0.12)
        anchors.left: parent.left
        anchors.leftMargin: 10
        anchors.verticalCenter: parent.verticalCenter
        Icon {
            anchors.centerIn: parent
            name: row.answer.icon
            color: row.tint
        }
    }
    Column {
        id: texts
        anchors.left: glyph.right
        anchors.leftMargin: 12
        anchors.right: pictures.left
        anchors.rightMargin: 12
        anchors.verticalCenter: parent.verticalCenter
        spacing: 2
        Text {
            objectName: "answerTitle"
            width: parent.width
            text: row.answer.title
            textFormat: Text.PlainText
            color: row.answer.invalid ? row.tint : row.textColor
            font.pixelSize: Theme.textBody
            font.weight: Font.DemiBold
            wrapMode: Text.Wrap
            maximumLineCount: 2
            elide: Text.ElideRight
        }
        Text {
            width: parent.width
            text: row.answer.subtitle
            textFormat: Text.PlainText
            color: Theme.textMuted
            font.pixelSize: Theme.textSmall
            elide: Text.ElideRight
        }
    }
    Row {
        id: pictures
        anchors.right: cap.left
        anchors.rightMargin: 10
        anchors.verticalCenter: parent.verticalCenter
        spacing: 4
        Repeater {
            model: row.answer.itemImages
            RoundedImage {
                required property url modelData
                width: 28
                height: 28
                source: modelData
            }
        }
    }
    KeyCap {
        id: cap
        text: PaletteController.modifierKey + "+C"
        visible: row.highlighted && !row.answer.invalid
        anchors.right: parent.right
        anchors.rightMargin: 12
        anchors.verticalCenter: parent.verticalCenter
    }
}
