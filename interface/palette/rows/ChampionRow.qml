import QtQuick

// A champion: its picture in its cost color, its name over its traits, and the unlock conditions as a
// tooltip when it must be unlocked.
RowContent {
    id: view

    slides: true
    leading: RowImage {
        source: view.row.imageUrl
        framed: true
        frameColor: view.row.costColor
        unlockable: view.row.unlockable
    }
    titleLine: RowTitle {
        objectName: "rowTitle"
        text: view.row.title
        secondName: view.row.englishName
        color: view.titleColor
    }
    secondLine: Flow {
        objectName: "traitNames"
        width: parent.width
        spacing: 10
        Repeater {
            model: view.row.traitNames
            Text {
                required property string modelData
                text: modelData
                textFormat: Text.PlainText
                color: Theme.textMuted
                font.pixelSize: Theme.textSmall
            }
        }
    }
    trailing: RowButtons {
        row: view.row
        highlighted: view.highlighted
        hovered: view.hovered
    }

    HoverCard {
        id: unlockCard
        objectName: "unlockCard"
        shown: view.hovered && view.row.unlockConditions.length > 0

        Text {
            text: qsTr("Unlock Conditions")
            color: Theme.textWhite
            font.pixelSize: Theme.textSmall
            font.weight: Font.DemiBold
        }
        Repeater {
            model: view.row.unlockConditions
            Text {
                id: condition
                required property string modelData
                width: Math.min(Math.ceil(conditionWidth.advanceWidth), unlockCard.maxContentWidth)
                text: "• " + modelData
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                color: Theme.text
                font.pixelSize: Theme.textSmall

                TextMetrics {
                    id: conditionWidth
                    font: condition.font
                    text: condition.text
                }
            }
        }
    }
}
