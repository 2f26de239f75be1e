import QtQuick
import Qorvid.Palette

// The settings view inside the palette: the program's and the data's versions, refreshing the data,
// the player's settings and erasing the local data. The search field keeps the keys: Tab and the arrows
// walk the controls (SettingsView.focusedControl), Enter or Space acts on the one marked.
Column {
    id: panel
    objectName: "settingsPanel"
    spacing: 8
    topPadding: 8
    bottomPadding: 8
    leftPadding: 8
    rightPadding: 8

    Component.onCompleted: SettingsView.enter()

    // Scrolls the result list this view sits in until `control` is whole in view.
    function reveal(control) {
        const list = panel.ListView.view || (panel.parent ? panel.parent.ListView.view : null)
        if (!list) return
        const top = control.mapToItem(list.contentItem, 0, 0).y - 8
        const bottom = top + control.height + 16
        if (bottom > list.contentY + list.height) list.contentY = bottom - list.height
        if (top < list.contentY) list.contentY = top
    }
    function marks(control) { return SettingsView.focusedControl === control }

    Text {
        text: qsTr("Settings")
        color: Theme.textBright
        font.pixelSize: Theme.textSearch
        font.weight: Font.DemiBold
        Accessible.role: Accessible.Heading
        Accessible.name: text
    }

    SettingsCard {
        width: panel.width - panel.leftPadding - panel.rightPadding
        title: qsTr("Qorvid")

        Text {
            objectName: "settingsProgramVersion"
            text: SettingsView.programVersion
            textFormat: Text.PlainText
            color: Theme.text
            font.pixelSize: Theme.textBody
        }
        Text {
            objectName: "settingsSetData"
            text: SettingsView.setDataLine
            textFormat: Text.PlainText
            color: Theme.text
            font.pixelSize: Theme.textBody
        }
        Text {
            objectName: "settingsToggleHint"
            text: SettingsView.toggleHint
            textFormat: Text.PlainText
            color: Theme.textMuted
            font.pixelSize: Theme.textSmall
        }
        StartAtLoginSwitch {
            id: loginSwitch
            width: parent.width
            keyboardFocus: panel.marks(SettingsControl.StartAtLogin)
            onKeyboardFocusChanged: if (keyboardFocus) panel.reveal(loginSwitch)
        }
    }

    SettingsCard {
        width: panel.width - panel.leftPadding - panel.rightPadding
        title: qsTr("Data Management")

        Row {
            width: parent.width
            spacing: 8

            SettingsButton {
                id: updateButton
                width: (parent.width - 2 * parent.spacing) * 0.34
                objectName: "settingsUpdateData"
                label: DataRefresh.running ? qsTr("Updating...") : qsTr("Update Data")
                detail: DataRefresh.progress !== "" ? DataRefresh.progress : SettingsView.lastUpdateLabel
                icon: "RefreshCw"
                spinning: DataRefresh.running
                enabled: !DataRefresh.running
                tint: Theme.settingsUpdateTint
                keyboardFocus: panel.marks(SettingsControl.UpdateData)
                onKeyboardFocusChanged: if (keyboardFocus) panel.reveal(updateButton)
                onClicked: DataRefresh.start()
            }
            SettingsButton {
                id: artButton
                width: (parent.width - 2 * parent.spacing) * 0.42
                objectName: "settingsDownloadArt"
                label: qsTr("Game Art")
                detail: SettingsView.gameArtDetail
                icon: "Image"
                tint: Theme.settingsUpdateTint
                keyboardFocus: panel.marks(SettingsControl.GameArt)
                onKeyboardFocusChanged: if (keyboardFocus) panel.reveal(artButton)
                onClicked: SettingsView.toggleDownloadArt()
            }
            GameLanguageSetting {
                id: languageButton
                width: (parent.width - 2 * parent.spacing) * 0.24
                keyboardFocus: panel.marks(SettingsControl.GameLanguage)
                onKeyboardFocusChanged: if (keyboardFocus) panel.reveal(languageButton)
            }
        }
        Text {
            text: qsTr("Checks Community Dragon API for latest TFT data")
            color: Theme.textFaint
            font.pixelSize: Theme.textSmall
        }
        SettingsButton {
            id: clearButton
            width: parent.width
            objectName: "settingsClearStorage"
            label: qsTr("Clear Local Storage")
            detail: qsTr("Reset all")
            icon: "Trash2"
            tint: Theme.settingsResetTint
            keyboardFocus: panel.marks(SettingsControl.ClearLocalData)
            onKeyboardFocusChanged: if (keyboardFocus) panel.reveal(clearButton)
            onClicked: SettingsView.requestClearLocalData()
        }
        Text {
            text: qsTr("Clears all local data and resets app state")
            color: Theme.textFaint
            font.pixelSize: Theme.textSmall
        }
    }

    Text {
        width: panel.width - panel.leftPadding - panel.rightPadding
        horizontalAlignment: Text.AlignHCenter
        text: qsTr("Press ESC to close • Use arrow keys to navigate")
        color: Theme.textFaint
        font.pixelSize: Theme.textSmall
    }

    Text {
        objectName: "settingsPublisherNotice"
        width: panel.width - panel.leftPadding - panel.rightPadding
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.WordWrap
        text: qsTr("Qorvid is a fan-made tool, not endorsed by Riot Games. Teamfight Tactics, its names and "
                   + "art are trademarks of Riot Games, Inc.")
        color: Theme.textFaint
        font.pixelSize: Theme.textSmall
        Accessible.role: Accessible.StaticText
        Accessible.name: text
    }

    // The window's settings, below the first screen: the list scrolls to them.
    SettingsCard {
        width: panel.width - panel.leftPadding - panel.rightPadding
        title: qsTr("Window")

        Row {
            width: parent.width
            spacing: 8

            SettingsButton {
                id: placementButton
                width: (parent.width - parent.spacing) * 0.5
                objectName: "settingsPlacement"
                label: qsTr("Opens")
                detail: SettingsView.placementText
                icon: "Monitor"
                tint: Theme.settingsUpdateTint
                keyboardFocus: panel.marks(SettingsControl.Placement)
                onKeyboardFocusChanged: if (keyboardFocus) panel.reveal(placementButton)
                onClicked: SettingsView.nextPlacement()
            }
            SettingsButton {
                id: focusRuleButton
                width: (parent.width - parent.spacing) * 0.5
                objectName: "settingsHideOnFocusLoss"
                label: qsTr("Hide when the game window loses focus")
                detail: SettingsView.hideOnFocusLoss ? qsTr("On") : qsTr("Off")
                icon: "EyeOff"
                tint: Theme.settingsUpdateTint
                keyboardFocus: panel.marks(SettingsControl.HideOnFocusLoss)
                onKeyboardFocusChanged: if (keyboardFocus) panel.reveal(focusRuleButton)
                onClicked: SettingsView.toggleHideOnFocusLoss()
            }
        }
    }
}
