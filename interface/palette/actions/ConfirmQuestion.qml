import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Templates as T
import Qorvid.Palette

// The modal question asked before an action that cannot be undone (deleting a saved comp, erasing the
// local data), inside the palette's window (a window of its own would take the focus and so hide the
// palette). Enter or the action's button goes ahead, Escape or "Cancel" declines; a press outside does
// neither.
Popup {
    id: question
    objectName: "confirmQuestion"
    parent: T.Overlay.overlay
    anchors.centerIn: parent
    width: 380
    modal: true
    focus: true
    padding: 24
    closePolicy: Popup.NoAutoClose
    property questionValue asked
    property bool answered: false

    function ask(value) {
        asked = value
        answered = false
        open()
    }
    function answer(accepted) {
        if (answered) return
        answered = true
        PaletteController.answerQuestion(accepted)
        close()
    }
    // At once, not after the entrance: a key pressed while the question fades in answers it.
    onAboutToShow: keys.forceActiveFocus()

    T.Overlay.modal: Rectangle { color: Theme.backdrop }
    enter: Transition { NumberAnimation { property: "opacity"; from: 0; to: 1; duration: 120; easing.type: Easing.OutCubic } }
    exit: Transition { NumberAnimation { property: "opacity"; from: 1; to: 0; duration: 100 } }

    background: Rectangle {
        radius: 12
        color: Theme.panelFill
        border.width: 1
        border.color: Theme.floatingBorder
    }

    contentItem: Column {
        id: keys
        spacing: 16
        Accessible.role: Accessible.AlertMessage
        Accessible.name: question.asked.text
        Keys.onPressed: (event) => {
            if (event.key === Qt.Key_Return || event.key === Qt.Key_Enter) question.answer(true)
            else if (event.key === Qt.Key_Escape) question.answer(false)
            event.accepted = true // nothing reaches the palette while the question is open
        }

        Text {
            objectName: "confirmQuestionTitle"
            text: question.asked.title
            textFormat: Text.PlainText
            color: Theme.textWhite
            font.pixelSize: 17
            font.weight: Font.DemiBold
        }
        Text {
            objectName: "confirmQuestionText"
            width: parent.width
            text: question.asked.text
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            color: Theme.text
            font.pixelSize: 14
        }
        Row {
            anchors.right: parent.right
            spacing: 8
            DialogButton {
                text: qsTr("Cancel")
                onClicked: question.answer(false)
            }
            DialogButton {
                objectName: "confirmQuestionButton"
                text: question.asked.confirmLabel
                primary: true
                onClicked: question.answer(true)
            }
        }
    }
}
