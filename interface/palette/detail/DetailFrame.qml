import QtQuick
import QtQuick.Controls.Basic
import Qorvid.Palette

// The detail view's frame while a record is selected: the header with the way back (a drag handle), the
// scrolling body of the record's kind, and the footer with the team-code copy and the outside link.
FocusScope {
    id: frame
    objectName: "detailFrame"
    Accessible.role: Accessible.Pane
    Accessible.name: DetailController.name

    Keys.onPressed: (event) => {
        event.accepted = DetailController.handleKey(event.key, event.modifiers, event.nativeScanCode)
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
            onClicked: DetailController.goBack()
        }
        KeyCap {
            text: "ESC"
            anchors.right: parent.right
            anchors.rightMargin: 16
            anchors.verticalCenter: parent.verticalCenter
        }
        Rectangle { anchors.bottom: parent.bottom; width: parent.width; height: 1; color: Theme.divider }
    }

    Flickable {
        id: scroller
        objectName: "detailBody"
        anchors.top: header.bottom
        anchors.bottom: footer.visible ? footer.top : parent.bottom
        width: parent.width
        contentWidth: width
        contentHeight: bodyLoader.height + 32
        boundsBehavior: Flickable.StopAtBounds
        clip: true
        ScrollBar.vertical: PaletteScrollBar {}

        Loader {
            id: bodyLoader
            objectName: "detailBodyLoader"
            x: 16
            y: 16
            width: scroller.width - 32
            sourceComponent: {
                switch (DetailController.kind) {
                case DetailKind.Champion: return championBody
                case DetailKind.Item: return itemBody
                case DetailKind.Augment: return augmentBody
                case DetailKind.Trait: return traitBody
                case DetailKind.Comp: return compBody
                case DetailKind.GameInfo: return gameInfoBody
                default: return null
                }
            }
        }
        // A new record starts at the top.
        Connections {
            target: DetailController
            function onRecordChanged() { scroller.contentY = 0 }
        }
    }
    Component { id: championBody; ChampionBody { body: DetailController.championBody } }
    Component { id: itemBody; ItemBody { body: DetailController.itemBody } }
    Component { id: augmentBody; AugmentBody { body: DetailController.augmentBody } }
    Component { id: traitBody; TraitBody { body: DetailController.traitBody } }
    Component { id: compBody; CompBody { body: DetailController.compBody } }
    Component { id: gameInfoBody; GameInfoBody { body: DetailController.gameInfoBody } }

    Rectangle {
        id: footer
        visible: DetailController.linkLabel !== "" || DetailController.hasTeamCode
        anchors.bottom: parent.bottom
        width: parent.width
        height: 48
        color: Theme.footerBand
        radius: Theme.panelRadius
        // Square top corners above the rounded bottom ones.
        Rectangle { width: parent.width; height: parent.radius; color: parent.color }
        Rectangle { anchors.top: parent.top; width: parent.width; height: 1; color: Theme.divider }

        FooterButton {
            visible: DetailController.hasTeamCode
            anchors.left: parent.left
            anchors.leftMargin: 12
            anchors.verticalCenter: parent.verticalCenter
            icon: "Copy"
            label: qsTr("Copy Code")
            keycaps: [PaletteController.modifierKey + "⇧C"]
            onClicked: DetailController.copyTeamCode()
        }
        FooterButton {
            visible: DetailController.linkLabel !== ""
            anchors.right: parent.right
            anchors.rightMargin: 12
            anchors.verticalCenter: parent.verticalCenter
            icon: "ExternalLink"
            label: DetailController.linkLabel
            keycaps: [PaletteController.modifierKey, "↵"]
            onClicked: DetailController.openOutsideLink()
        }
    }
}
