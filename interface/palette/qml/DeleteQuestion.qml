import QtQuick
import QtQuick.Dialogs
import Qorvid.Interface

// The system's modal question box that confirms deleting a saved comp.
MessageDialog {
    id: question
    title: qsTr("Delete Comp")
    buttons: MessageDialog.Yes | MessageDialog.No
    onAccepted: PaletteModel.confirmDelete()
    onRejected: PaletteModel.declineDelete()

    function ask(text) {
        question.text = text
        question.open()
    }
}
