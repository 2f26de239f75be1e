import QtQuick
import Qorvid.Palette

// The settings view inside the palette: the program's and the data's versions, refreshing the data and
// erasing the local storage. It holds no list rows: the palette's keys work as everywhere.
Column {
    id: panel
    objectName: "settingsPanel"
    spacing: 8
    topPadding: 8
    bottomPadding: 8
    leftPadding: 8
    rightPadding: 8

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
            width: parent.width
        }
    }

    SettingsCard {
        width: panel.width - panel.leftPadding - panel.rightPadding
        title: qsTr("Data Management")

        Row {
            width: parent.width
            spacing: 8

            SettingsButton {
                width: (parent.width - 2 * parent.spacing) * 0.4
                objectName: "settingsUpdateData"
                label: DataRefresh.running ? qsTr("Updating...") : qsTr("Update Data")
                detail: DataRefresh.progress !== "" ? DataRefresh.progress : SettingsView.lastUpdateLabel
                icon: "RefreshCw"
                spinning: DataRefresh.running
                enabled: !DataRefresh.running
                tint: Theme.settingsUpdateTint
                onClicked: DataRefresh.start()
            }
            SettingsButton {
                width: (parent.width - 2 * parent.spacing) * 0.3
                objectName: "settingsDownloadArt"
                label: qsTr("Game Art")
                detail: SettingsView.downloadArt ? qsTr("Downloaded") : qsTr("Off")
                icon: "Image"
                tint: Theme.settingsUpdateTint
                onClicked: SettingsView.toggleDownloadArt()
            }
            GameLanguageSetting {
                width: (parent.width - 2 * parent.spacing) * 0.3
            }
        }
        Text {
            text: qsTr("Checks Community Dragon API for latest TFT data")
            color: Theme.textFaint
            font.pixelSize: Theme.textSmall
        }
        SettingsButton {
            width: parent.width
            objectName: "settingsClearStorage"
            label: qsTr("Clear Local Storage")
            detail: qsTr("Reset all")
            icon: "Trash2"
            tint: Theme.settingsResetTint
            onClicked: SettingsView.clearLocalStorage()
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
                width: (parent.width - parent.spacing) * 0.5
                objectName: "settingsPlacement"
                label: qsTr("Opens")
                detail: SettingsView.placementText
                icon: "Monitor"
                tint: Theme.settingsUpdateTint
                onClicked: SettingsView.nextPlacement()
            }
            SettingsButton {
                width: (parent.width - parent.spacing) * 0.5
                objectName: "settingsHideOnFocusLoss"
                label: qsTr("Hide when the game window loses focus")
                detail: SettingsView.hideOnFocusLoss ? qsTr("On") : qsTr("Off")
                icon: "EyeOff"
                tint: Theme.settingsUpdateTint
                onClicked: SettingsView.toggleHideOnFocusLoss()
            }
        }
    }
}
