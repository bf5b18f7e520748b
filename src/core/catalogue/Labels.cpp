/*
 * Returns the dashboard's short texts for a language index, chosen by a switch over French, German
 * and Spanish, with English for any other index. Each braced list fills CLabels in the order its
 * fields are declared, so the strings must stay in that order: the two clock formats, match ended,
 * tracking off, the five objective kinds, guild, blood, the four short map names, total, the three
 * map names, all maps and the no-match text.
 */
#include "core/catalogue/Labels.h"

#include "core/catalogue/WordTables.h"

namespace velmora {

CLabels LoadLabels(int language) {
    switch (language) {
    case kLanguageFrench:
        return {u"%D Jour(nées) %H:%M:%S",
                u"%D Jour(nées) %H:%M:%S",
                u"Match Terminé",
                u"Suivi de",
                u"Camp",
                u"Tour",
                u"Citad.",
                u"Château",
                u"Ruine",
                u"Guilde",
                u"Sang",
                u"RTF",
                u"BTF",
                u"VTF",
                u"CdBE",
                u"TOT",
                u"Rouge TF",
                u"Bleu TF",
                u"Vert TF",
                u"TousCar.",
                u"Aucun match actif"};
    case kLanguageGerman:
        return {u"%D Tag(e) %H:%M:%S",
                u"%D Tag(e) %H:%M:%S",
                u"Spiel Beendet",
                u"Verfolgung AUS",
                u"Lager",
                u"Turm",
                u"Bergf.",
                u"Schloss",
                u"Ruine",
                u"Gilde",
                u"Blutr.",
                u"RGL",
                u"BGL",
                u"GGL",
                u"ESF",
                u"TOT",
                u"Rot GL",
                u"Blau GL",
                u"Grün GL",
                u"AlleKar.",
                u"Kein Spiel aktiv"};
    // The Spanish list keeps the English tracking-off text; its other slots are translated.
    case kLanguageSpanish:
        return {u"%D Día(s) %H:%M:%S",
                u"%D Día(s) %H:%M:%S",
                u"Partido finalizado",
                u"Tracking OFF",
                u"Camp.",
                u"Torre",
                u"Ciuda.",
                u"Castillo",
                u"Ruina",
                u"Clan",
                u"Sangre",
                u"RTF",
                u"ATF",
                u"VTF",
                u"CdBE",
                u"TOT",
                u"Rojo TF",
                u"Azul TF",
                u"Verde TF",
                u"TodosMa.",
                u"Ningún partido activo"};
    // Any index not matched above, including negative or out-of-range ones, gets English.
    default:
        return {u"%D Day(s) %H:%M:%S",
                u"%D Day(s) %H:%M:%S",
                u"Match Ended",
                u"Tracking OFF",
                u"Camp",
                u"Tower",
                u"Keep",
                u"Castle",
                u"Ruin",
                u"Guild",
                u"Blood",
                u"RBL",
                u"BBL",
                u"GBL",
                u"EBG",
                u"TOT",
                u"Red BL",
                u"Blue BL",
                u"Green BL",
                u"All Maps",
                u"No Match Active"};
    }
}

} // namespace velmora
