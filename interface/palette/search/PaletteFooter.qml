import QtQuick
import Qorvid.Palette

// The footer line: the data's version and age on the left, the buttons on the right.
Item {
    id: footer
    implicitHeight: 44

    Rectangle {
        anchors.top: parent.top
        width: parent.width
        height: 1
        color: Theme.divider
    }

    Text {
        id: version
        objectName: "footerVersion"
        anchors.left: parent.left
        anchors.leftMargin: 20
        anchors.right: buttons.left
        anchors.rightMargin: 12
        anchors.verticalCenter: parent.verticalCenter
        text: PaletteController.versionText
        textFormat: Text.PlainText
        elide: Text.ElideRight
        color: Theme.textFaint
        opacity: 0.7
        font.pixelSize: 11
        Accessible.role: Accessible.StaticText
        Accessible.name: text
        Accessible.description: PaletteController.versionHover

        HoverHandler { id: versionHover }
        Tip { visible: versionHover.hovered; text: PaletteController.versionHover }
    }

    Row {
        id: buttons
        anchors.right: parent.right
        anchors.rightMargin: 12
        anchors.verticalCenter: parent.verticalCenter
        spacing: 4

        FooterButton {
            visible: PaletteController.actionsAvailable
            label: qsTr("Actions")
            keycaps: [PaletteController.modifierKey, "K"]
            onClicked: PaletteController.openActionsMenu()
        }
        FooterButton {
            visible: PaletteController.copyCodeAvailable
            label: qsTr("Copy Code")
            keycaps: [PaletteController.modifierKey, "⇧", "C"]
            onClicked: PaletteController.copyTeamCode()
        }
        FooterButton {
            label: qsTr("Close")
            keycaps: ["ESC"]
            onClicked: PaletteController.hideWindow()
        }
        FooterButton {
            label: qsTr("Filter")
            keycaps: ["Tab"]
            onClicked: PaletteController.applyBestScope()
        }
    }
}
