import QtQuick
import Qorvid.Interface

// The detail view's frame while a record is selected: the way back, the record, and the footer with the
// team-code copy and the outside link. The bodies of the kinds come later; the frame says so.
FocusScope {
    id: frame
    objectName: "detailFrame"
    Accessible.role: Accessible.Pane
    Accessible.name: Detail.name

    Keys.onPressed: (event) => {
        event.accepted = Detail.handleKey(event.key, event.modifiers, event.nativeScanCode)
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
            id: back
            anchors.left: parent.left
            anchors.leftMargin: 12
            anchors.verticalCenter: parent.verticalCenter
            icon: "ArrowLeft"
            label: qsTr("Back to search")
            onClicked: Detail.goBack()
        }
        KeyCap {
            text: "ESC"
            anchors.right: parent.right
            anchors.rightMargin: 16
            anchors.verticalCenter: parent.verticalCenter
        }
        Rectangle { anchors.bottom: parent.bottom; width: parent.width; height: 1; color: Theme.divider }
    }

    Column {
        anchors.top: header.bottom
        anchors.bottom: footer.visible ? footer.top : parent.bottom
        width: parent.width
        topPadding: 48
        spacing: 10
        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            width: parent.width - 64
            horizontalAlignment: Text.AlignHCenter
            text: Detail.name
            textFormat: Text.PlainText
            color: Theme.textWhite
            font.pixelSize: 22
            font.weight: Font.DemiBold
            elide: Text.ElideRight
        }
        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            text: qsTr("The full details of this record are not in this version yet.")
            color: Theme.textMuted
            font.pixelSize: 13
        }
    }

    Rectangle {
        id: footer
        visible: Detail.linkLabel !== "" || Detail.hasTeamCode
        anchors.bottom: parent.bottom
        width: parent.width
        height: 48
        color: Theme.footerBand
        radius: Theme.panelRadius
        // Square top corners above the rounded bottom ones.
        Rectangle { width: parent.width; height: parent.radius; color: parent.color }
        Rectangle { anchors.top: parent.top; width: parent.width; height: 1; color: Theme.divider }

        FooterButton {
            visible: Detail.hasTeamCode
            anchors.left: parent.left
            anchors.leftMargin: 12
            anchors.verticalCenter: parent.verticalCenter
            icon: "Copy"
            label: qsTr("Copy Code")
            keycaps: [PaletteModel.modifierKey + "⇧C"]
            onClicked: Detail.copyTeamCode()
        }
        FooterButton {
            visible: Detail.linkLabel !== ""
            anchors.right: parent.right
            anchors.rightMargin: 12
            anchors.verticalCenter: parent.verticalCenter
            icon: "ExternalLink"
            label: Detail.linkLabel
            keycaps: [PaletteModel.modifierKey, "↵"]
            onClicked: Detail.openOutsideLink()
        }
    }
}
