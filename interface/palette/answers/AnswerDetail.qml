import QtQuick
import QtQuick.Controls.Basic
import Qorvid.Palette

// An answer's detail view: the answer and how the question was read, then the tables it was worked from
// and how. Escape goes back to the search; {mod}+C copies the answer.
FocusScope {
    id: frame
    objectName: "answerDetail"
    readonly property var answer: AnswerPresenter.answer // an AnswerView
    Accessible.role: Accessible.Pane
    Accessible.name: answer.title

    // Every key stays here: none types into the hidden search field.
    Keys.onPressed: (event) => {
        AnswerPresenter.handleKey(event.key, event.modifiers, event.nativeScanCode)
        event.accepted = true
    }

    Item {
        id: header
        width: parent.width
        height: 52
        MouseArea {
            anchors.fill: parent
            onPressed: frame.Window.window.startSystemMove()
            Accessible.ignored: true
        }
        FooterButton {
            anchors.left: parent.left
            anchors.leftMargin: 12
            anchors.verticalCenter: parent.verticalCenter
            icon: "ArrowLeft"
            label: qsTr("Back to search")
            onClicked: AnswerPresenter.close()
        }
        Row {
            anchors.right: parent.right
            anchors.rightMargin: 16
            anchors.verticalCenter: parent.verticalCenter
            spacing: 12
            FooterButton {
                anchors.verticalCenter: parent.verticalCenter
                visible: !frame.answer.invalid
                icon: "Copy"
                label: qsTr("Copy answer")
                keycaps: [PaletteController.modifierKey, "C"]
                onClicked: AnswerPresenter.copyOpenAnswer()
            }
            KeyCap { anchors.verticalCenter: parent.verticalCenter; text: "ESC" }
        }
        Rectangle { anchors.bottom: parent.bottom; width: parent.width; height: 1; color: Theme.divider }
    }

    Flickable {
        id: scroller
        anchors.top: header.bottom
        anchors.bottom: parent.bottom
        width: parent.width
        contentWidth: width
        contentHeight: content.height + 32
        boundsBehavior: Flickable.StopAtBounds
        clip: true
        ScrollBar.vertical: PaletteScrollBar {}

        Column {
            id: content
            x: 16
            y: 16
            width: scroller.width - 32
            spacing: 16

            Row {
                spacing: 8
                Icon {
                    anchors.verticalCenter: parent.verticalCenter
                    name: frame.answer.icon
                    color: frame.answer.invalid ? Theme.answerInvalidTint : Theme.answerTint
                }
                Text {
                    anchors.verticalCenter: parent.verticalCenter
                    text: frame.answer.kindLabel
                    textFormat: Text.PlainText
                    color: Theme.detailHeading
                    font.pixelSize: Theme.textSmall
                    font.weight: Font.DemiBold
                    font.capitalization: Font.AllUppercase
                }
            }
            DetailTitle {
                objectName: "answerDetailTitle"
                width: content.width
                text: frame.answer.title
            }
            Text {
                width: content.width
                text: frame.answer.subtitle
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                color: Theme.textMuted
                font.pixelSize: Theme.textBody
            }
            Repeater {
                model: frame.answer.tables
                AnswerTable {
                    required property var modelData
                    width: content.width
                    table: modelData
                }
            }
            Repeater {
                model: frame.answer.notes
                Text {
                    required property string modelData
                    width: content.width
                    text: modelData
                    textFormat: Text.PlainText
                    wrapMode: Text.Wrap
                    color: Theme.textFaint
                    font.pixelSize: Theme.textSmall
                }
            }
        }
        Connections {
            target: AnswerPresenter
            function onOpenChanged() { scroller.contentY = 0 }
        }
    }
}
