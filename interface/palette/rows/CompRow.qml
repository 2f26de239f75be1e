import QtQuick
import Qorvid.Palette

// A comp: its tier badge, its name, and its team as small portraits. A portrait's click opens that
// champion and leaves the row alone. The star stays while the comp is a favorite; the outside link leaves
// the palette visible.
RowContent {
    id: view

    leading: CompTierBadge {
        objectName: "compTierBadge"
        tier: view.row.compTier
    }
    titleLine: RowTitle {
        objectName: "rowTitle"
        text: view.row.title
        color: view.titleColor
    }
    secondLine: Row {
        objectName: "compUnits"
        spacing: 6
        visible: repeater.count > 0
        Repeater {
            id: repeater
            model: view.row.units
            ChampionPortrait {
                required property portraitUnitValue modelData
                championId: modelData.championId
                championName: modelData.championName
                cost: modelData.cost
                stars: modelData.stars
                items: modelData.items
                size: "sm"
            }
        }
    }
    trailing: RowButtons {
        row: view.row
        highlighted: view.highlighted
        hovered: view.hovered
        starStaysForFavorite: true
    }
}
