import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Templates as T
import Qorvid.Palette

// The modal dialog that renames a saved comp, over a half-transparent black backdrop. Keys typed in its
// field stay there.
Popup {
    id: dialog
    parent: T.Overlay.overlay
    anchors.centerIn: parent
    width: 400
    modal: true
    focus: true
    padding: 24
    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside
    Connections {
        target: PaletteController
        function onRenameChanged() {
            if (PaletteController.renameOpen) dialog.open()
            else dialog.close()
        }
    }
    // At once, not after the entrance: a name typed while the dialog fades in goes into its field.
    onAboutToShow: {
        field.text = PaletteController.renameInitialName
        field.selectAll()
        field.forceActiveFocus()
    }
    onClosed: PaletteController.cancelRename()

    function confirm() {
        if (PaletteController.renameAllowed(field.text)) PaletteController.confirmRename(field.text)
    }

    T.Overlay.modal: Rectangle { color: Theme.backdrop }
    enter: Transition {
        ParallelAnimation {
            NumberAnimation { property: "opacity"; from: 0; to: 1; duration: 150; easing.type: Easing.OutCubic }
            NumberAnimation { property: "scale"; from: 0.95; to: 1; duration: 150; easing.type: Easing.OutCubic }
        }
    }
    exit: Transition { NumberAnimation { property: "opacity"; from: 1; to: 0; duration: 100 } }

    background: Rectangle {
        radius: 12
        color: Theme.panelFill
        border.width: 1
        border.color: Theme.floatingBorder
    }

    contentItem: Column {
        spacing: 16
        Accessible.role: Accessible.Dialog
        Accessible.name: qsTr("Rename Comp")
        Keys.onPressed: (event) => { event.accepted = true } // nothing reaches the palette

        Item {
            width: parent.width
            height: titleColumn.implicitHeight
            Column {
                id: titleColumn
                width: parent.width - 32
                spacing: 6
                Text {
                    text: qsTr("Rename Comp")
                    color: Theme.textWhite
                    font.pixelSize: 17
                    font.weight: Font.DemiBold
                }
                Text {
                    text: qsTr("Enter a new name for this comp")
                    color: Theme.textMuted
                    font.pixelSize: 13
                }
            }
            Rectangle {
                id: closeButton
                anchors.right: parent.right
                anchors.top: parent.top
                anchors.topMargin: -8
                anchors.rightMargin: -8
                width: 28
                height: 28
                radius: 6
                color: closeHover.hovered ? Theme.buttonHoverFill : "transparent"
                Accessible.role: Accessible.Button
                Accessible.name: qsTr("Close")
                Accessible.onPressAction: dialog.close()
                Icon { anchors.centerIn: parent; name: "X"; color: closeHover.hovered ? Theme.textWhite : Theme.textMuted }
                HoverHandler { id: closeHover; cursorShape: Qt.PointingHandCursor }
                TapHandler { onTapped: dialog.close() }
            }
        }

        TextField {
            id: field
            objectName: "renameField"
            width: parent.width
            height: 38
            placeholderText: qsTr("Comp name")
            placeholderTextColor: Theme.placeholder
            color: Theme.textBright
            selectionColor: Theme.textSelection
            selectedTextColor: Theme.textWhite
            font.pixelSize: 14
            leftPadding: 12
            rightPadding: 12
            Accessible.name: qsTr("Comp name")
            background: Rectangle {
                radius: 8
                color: Theme.fieldFill
                border.width: 1
                border.color: field.activeFocus ? Theme.fieldFocusBorder : Theme.fieldBorder
            }
            Keys.onPressed: (event) => {
                if (event.key === Qt.Key_Return || event.key === Qt.Key_Enter) {
                    dialog.confirm()
                    event.accepted = true
                } else if (event.key === Qt.Key_Escape) {
                    dialog.close()
                    event.accepted = true
                }
            }
        }

        Row {
            anchors.right: parent.right
            spacing: 8
            DialogButton {
                text: qsTr("Cancel")
                onClicked: dialog.close()
            }
            DialogButton {
                text: qsTr("Rename")
                primary: true
                enabled: PaletteController.renameAllowed(field.text)
                onClicked: dialog.confirm()
            }
        }
    }
}
