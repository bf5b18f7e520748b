<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="en">
<context>
    <name>CoreTexts</name>
    <message>
        <source>Claim Lost</source>
        <translation>Beanspruchung verloren</translation>
    </message>
    <message>
        <source>Claimed</source>
        <translation>Beansprucht</translation>
    </message>
    <message>
        <source>NEW Version available !</source>
        <translation>NEUE Version verfügbar !</translation>
    </message>
    <message>
        <source>Siege Refresh Warning !</source>
        <translation>Belagerung auffrischen !</translation>
    </message>
    <message>
        <source>Won</source>
        <translation>Erobert</translation>
    </message>
    <message>
        <source>Lost</source>
        <translation>Verloren</translation>
    </message>
    <message>
        <source>Click here for the release page</source>
        <translation>Hier klicken für die Versionsseite</translation>
    </message>
    <message>
        <source>New Version %1 available</source>
        <translation>Neue Version %1 verfügbar</translation>
    </message>
    <message>
        <source>Siege expires in %1 Minutes</source>
        <translation>Belagerungswaffen verfallen in %1 Minuten</translation>
    </message>
    <message>
        <source>New Matchup</source>
        <translation>Neue Paarung</translation>
    </message>
    <message>
        <source>%1 objectives lost, %2 won</source>
        <translation>%1 Ziele verloren, %2 gewonnen</translation>
    </message>
    <message>
        <source>1st Warning</source>
        <translation>1. Warnung</translation>
    </message>
    <message>
        <source>2nd Warning</source>
        <translation>2. Warnung</translation>
    </message>
    <message>
        <source>Last Warning</source>
        <translation>Letzte Warnung</translation>
    </message>
    <message>
        <source>Green Borderland</source>
        <translation>Grüne Grenzlande</translation>
    </message>
    <message>
        <source>Blue Borderland</source>
        <translation>Blaue Grenzlande</translation>
    </message>
    <message>
        <source>Red Borderland</source>
        <translation>Rote Grenzlande</translation>
    </message>
    <message>
        <source>Eternal Battlegrounds</source>
        <translation>Ewige Schlachtfelder</translation>
    </message>
    <message>
        <source>Unknown Map</source>
        <translation>Unbekannte Karte</translation>
    </message>
    <message>
        <source>Citadel (Green)</source>
        <translation>Zitadelle (Grün)</translation>
    </message>
    <message>
        <source>Citadel (Blue)</source>
        <translation>Zitadelle (Blau)</translation>
    </message>
    <message>
        <source>Citadel (Red)</source>
        <translation>Zitadelle (Rot)</translation>
    </message>
    <message>
        <source>Border Waypoint (Blue) GBL</source>
        <translation>Grenz-Wegmarke (Blau) GGL</translation>
    </message>
    <message>
        <source>Border Waypoint (Red) GBL</source>
        <translation>Grenz-Wegmarke (Rot) GGL</translation>
    </message>
    <message>
        <source>Border Waypoint (Red) BBL</source>
        <translation>Grenz-Wegmarke (Rot) BGL</translation>
    </message>
    <message>
        <source>Border Waypoint (Green) BBL</source>
        <translation>Grenz-Wegmarke (Grün) BGL</translation>
    </message>
    <message>
        <source>Border Waypoint (Green) RBL</source>
        <translation>Grenz-Wegmarke (Grün) RGL</translation>
    </message>
    <message>
        <source>Border Waypoint (Blue) RBL</source>
        <translation>Grenz-Wegmarke (Blau) RGL</translation>
    </message>
    <message>
        <source>Hill Waypoint (Green)</source>
        <translation>Hügel-Wegmarke (Grün)</translation>
    </message>
    <message>
        <source>Hill Waypoint (Blue)</source>
        <translation>Hügel-Wegmarke (Blau)</translation>
    </message>
    <message>
        <source>Hill Waypoint (Red)</source>
        <translation>Hügel-Wegmarke (Rot)</translation>
    </message>
    <message>
        <source>RoP</source>
        <translation>RdM</translation>
    </message>
    <message>
        <source>Rel.</source>
        <translation>Frei</translation>
    </message>
    <message>
        <source>No change from the service since %1</source>
        <translation>Keine Änderung vom Dienst seit %1</translation>
    </message>
    <message>
        <source>The data file could not be opened Error: %1</source>
        <translation>Die Datei konnte nicht geöffnet werden. Fehler: %1</translation>
    </message>
    <message>
        <source>Score %1</source>
        <translation>Punkte %1</translation>
    </message>
    <message>
        <source>PPT Score %1 (%2%)</source>
        <translation>PPT-Punkte %1 (%2%)</translation>
    </message>
    <message>
        <source>PPT Score %1</source>
        <translation>PPT-Punkte %1</translation>
    </message>
    <message>
        <source>Kill Score %1 (%2%)</source>
        <translation>Kill-Punkte %1 (%2%)</translation>
    </message>
    <message>
        <source>Kill Score %1</source>
        <translation>Kill-Punkte %1</translation>
    </message>
    <message>
        <source>%1 Camps</source>
        <translation>%1 Lager</translation>
    </message>
    <message>
        <source>%1 Towers</source>
        <translation>%1 Türme</translation>
    </message>
    <message>
        <source>%1 Keeps</source>
        <translation>%1 Bergfriede</translation>
    </message>
    <message>
        <source>Castle</source>
        <translation>Schloss</translation>
    </message>
    <message>
        <source>%1 Ruins</source>
        <translation>%1 Ruinen</translation>
    </message>
    <message>
        <source>%1 x Blood Lust</source>
        <translation>%1 x Blutrausch</translation>
    </message>
    <message>
        <source>%1 Guild Claims</source>
        <translation>%1 Gildenansprüche</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Guild</source>
        <translation>Gilde</translation>
    </message>
    <message>
        <source>Tag</source>
        <translation>Kürzel</translation>
    </message>
    <message>
        <source>Changes</source>
        <translation>Wechsel</translation>
    </message>
    <message>
        <source>Last Change</source>
        <translation>Letzter Wechsel</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Grün</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Blau</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rot</translation>
    </message>
    <message>
        <source>%1 Day(s) %2</source>
        <translation>%1 Tag(e) %2</translation>
    </message>
    <message>
        <source>The match log cannot be written: its lines are left out</source>
        <translation>Das Spielprotokoll kann nicht geschrieben werden: seine Zeilen entfallen</translation>
    </message>
    <message>
        <source>The service asked for a pause of more than 10 minutes; polling again in %1 s</source>
        <translation>Der Dienst bat um eine Pause von mehr als 10 Minuten; nächste Abfrage in %1 s</translation>
    </message>
</context>
<context>
    <name>velmora::CAboutDlg</name>
    <message>
        <source>About Velmora</source>
        <translation>Über Velmora</translation>
    </message>
    <message>
        <source>A companion for World versus World matches.
Copyright (C) Lumenfold</source>
        <translation>Ein Begleiter für Spiele in Welt gegen Welt.
Copyright (C) Lumenfold</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>velmora::CButtonRow</name>
    <message>
        <source>WvW Map Zoom Cycle</source>
        <translation>WvW-Kartenzoom durchschalten</translation>
    </message>
    <message>
        <source>Split Score Total/Hourly since tracking</source>
        <translation>Geteilter Spielstand: gesamt/stündlich seit Verfolgungsbeginn</translation>
    </message>
    <message>
        <source>Show WvW Rankings</source>
        <translation>WvW-Ranglisten anzeigen</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Show/Hide Map</source>
        <translation>Karte ein-/ausblenden</translation>
    </message>
    <message>
        <source>Event Map Active</source>
        <translation>Ereigniskarte aktiv</translation>
    </message>
    <message>
        <source>Heat Map Active</source>
        <translation>Wärmekarte aktiv</translation>
    </message>
    <message>
        <source>Toggle Objective Names</source>
        <translation>Objektnamen ein/aus</translation>
    </message>
    <message>
        <source>Toggle Guild Emblems</source>
        <translation>Gildenembleme ein/aus</translation>
    </message>
    <message>
        <source>Toggle Personal Position</source>
        <translation>Eigene Position ein/aus</translation>
    </message>
    <message>
        <source>Show/Hide the Siege Timers</source>
        <translation>Belagerungs-Timer ein-/ausblenden</translation>
    </message>
    <message>
        <source>Zoom: the previous map</source>
        <translation>Zoom: vorherige Karte</translation>
    </message>
    <message>
        <source>Zoom: the next map</source>
        <translation>Zoom: nächste Karte</translation>
    </message>
</context>
<context>
    <name>velmora::CChartPlaces</name>
    <message>
        <source>Match current total PPT</source>
        <translation>Aktuelle Gesamt-PPT des Spiels</translation>
    </message>
    <message>
        <source>Match PPT since tracking started.</source>
        <translation>PPT des Spiels seit Beginn der Verfolgung.</translation>
    </message>
    <message>
        <source>Each side&apos;s share of the score, per map and in all</source>
        <translation>Anteil jeder Seite am Punktestand, je Karte und insgesamt</translation>
    </message>
    <message>
        <source>Each side&apos;s share of the points per tick, per map</source>
        <translation>Anteil jeder Seite an den Punkten pro Tick, je Karte</translation>
    </message>
    <message>
        <source>Score from objectives and from kills, per side</source>
        <translation>Punkte aus Objekten und aus Kills, je Seite</translation>
    </message>
    <message>
        <source>Camps, towers, keeps and castles each side holds</source>
        <translation>Lager, Türme, Bergfriede und Schlösser jeder Seite</translation>
    </message>
    <message>
        <source>How long each side has held each objective</source>
        <translation>Wie lange jede Seite jedes Objekt gehalten hat</translation>
    </message>
</context>
<context>
    <name>velmora::CClaimsListPanel</name>
    <message>
        <source>Time</source>
        <translation>Zeit</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>Owner</source>
        <translation>Besitzer</translation>
    </message>
    <message>
        <source>Objective</source>
        <translation>Objekt</translation>
    </message>
    <message>
        <source>Tag</source>
        <translation>Kürzel</translation>
    </message>
    <message>
        <source>Claimed by</source>
        <translation>Beansprucht von</translation>
    </message>
</context>
<context>
    <name>velmora::CDashboardMenu</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ansicht</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>&amp;Extras</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;Map Window</source>
        <translation>&amp;Kartenfenster</translation>
    </message>
    <message>
        <source>&amp;Siege Refresh Timer</source>
        <translation>&amp;Belagerungs-Timer</translation>
    </message>
    <message>
        <source>&amp;Rankings</source>
        <translation>&amp;Ranglisten</translation>
    </message>
    <message>
        <source>&amp;Tracking On/Off</source>
        <translation>&amp;Verfolgung ein/aus</translation>
    </message>
    <message>
        <source>&amp;Options ...</source>
        <translation>&amp;Einstellungen ...</translation>
    </message>
    <message>
        <source>&amp;About Velmora ...</source>
        <translation>&amp;Über Velmora ...</translation>
    </message>
</context>
<context>
    <name>velmora::CHomeChooserDlg</name>
    <message>
        <source>North America</source>
        <translation>Nordamerika</translation>
    </message>
    <message>
        <source>Europe</source>
        <translation>Europa</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Sonstige</translation>
    </message>
    <message>
        <source>Choose your home</source>
        <translation>Heimat wählen</translation>
    </message>
    <message>
        <source>Search a team or world</source>
        <translation>Team oder Welt suchen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>velmora::CKorvaneDlg</name>
    <message>
        <source>Damaged data files, shipped copies used: %1</source>
        <translation>Beschädigte Datendateien, mitgelieferte Kopien verwendet: %1</translation>
    </message>
    <message>
        <source>Cannot reach %1; trying again every %2 s</source>
        <translation>%1 nicht erreichbar; neuer Versuch alle %2 s</translation>
    </message>
    <message>
        <source>The answer from %1 broke off; trying again every %2 s</source>
        <translation>Die Antwort von %1 brach ab; neuer Versuch alle %2 s</translation>
    </message>
    <message>
        <source>The service answered %1; trying again every %2 s</source>
        <translation>Der Dienst antwortete %1; neuer Versuch alle %2 s</translation>
    </message>
    <message>
        <source>The answer from %1 was no match list; trying again every %2 s</source>
        <translation>Die Antwort von %1 war keine Spielliste; neuer Versuch alle %2 s</translation>
    </message>
    <message>
        <source>The service asks for fewer requests (429); trying again in %1 s</source>
        <translation>Der Dienst bittet um weniger Anfragen (429); neuer Versuch in %1 s</translation>
    </message>
    <message>
        <source>The match list is incomplete; trying again every %1 s</source>
        <translation>Die Spielliste ist unvollständig; neuer Versuch alle %1 s</translation>
    </message>
    <message>
        <source>Every objective: when it changed hands, its owner and its guild; click a row</source>
        <translation>Alle Objekte: wann sie den Besitzer wechselten, Besitzer und Gilde; Zeile anklicken</translation>
    </message>
    <message>
        <source>The latest captures and claims with their protection time</source>
        <translation>Die letzten Eroberungen und Beanspruchungen mit ihrer Schutzzeit</translation>
    </message>
    <message>
        <source>Emblem of the guild that claimed last</source>
        <translation>Emblem der zuletzt beanspruchenden Gilde</translation>
    </message>
    <message>
        <source>The map of the zoom position; the map button opens it large</source>
        <translation>Die Karte der Zoomstufe; der Kartenknopf öffnet sie groß</translation>
    </message>
    <message>
        <source>%1; retrying in %2 s</source>
        <translation>%1; neuer Versuch in %2 s</translation>
    </message>
    <message>
        <source>Waiting for the new matchup</source>
        <translation>Warten auf die neue Paarung</translation>
    </message>
    <message>
        <source>Updated %1 s ago</source>
        <translation>Vor %1 s aktualisiert</translation>
    </message>
    <message>
        <source>Cannot reach %1</source>
        <translation>%1 ist nicht erreichbar</translation>
    </message>
    <message>
        <source>The answer from %1 broke off</source>
        <translation>Die Antwort von %1 brach ab</translation>
    </message>
    <message>
        <source>%1 answered %2</source>
        <translation>%1 antwortete %2</translation>
    </message>
    <message>
        <source>The answer from %1 was no match list</source>
        <translation>Die Antwort von %1 war keine Spielliste</translation>
    </message>
    <message>
        <source>%1 asks for fewer requests (429)</source>
        <translation>%1 bittet um weniger Anfragen (429)</translation>
    </message>
    <message>
        <source>The match list from %1 is incomplete</source>
        <translation>Die Spielliste von %1 ist unvollständig</translation>
    </message>
    <message>
        <source>The answer from %1 was no match</source>
        <translation>Die Antwort von %1 war kein Spiel</translation>
    </message>
</context>
<context>
    <name>velmora::CLastClaimPanel</name>
    <message>
        <source>Guild Name</source>
        <translation>Gildenname</translation>
    </message>
    <message>
        <source>Guild Tag</source>
        <translation>Gildenkürzel</translation>
    </message>
    <message>
        <source>Guild last claimed objective</source>
        <translation>Zuletzt von der Gilde beanspruchtes Objekt</translation>
    </message>
</context>
<context>
    <name>velmora::CObjectiveListPanel</name>
    <message>
        <source>Captures of the objective since tracking started</source>
        <translation>Eroberungen des Objekts seit Beginn der Verfolgung</translation>
    </message>
    <message>
        <source>The map the objective is on</source>
        <translation>Die Karte, auf der das Objekt liegt</translation>
    </message>
</context>
<context>
    <name>velmora::COptionsDlg</name>
    <message>
        <source>Desktop Notifications</source>
        <translation>Desktop-Benachrichtigungen</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Optionen</translation>
    </message>
    <message>
        <source>Directories</source>
        <translation>Verzeichnisse</translation>
    </message>
    <message>
        <source>Guild Emblems</source>
        <translation>Gildenembleme</translation>
    </message>
    <message>
        <source>Guild Data</source>
        <translation>Gildendaten</translation>
    </message>
    <message>
        <source>Match Logs</source>
        <translation>Spielprotokolle</translation>
    </message>
    <message>
        <source>Home Server</source>
        <translation>Heimatserver</translation>
    </message>
    <message>
        <source>Time Interval</source>
        <translation>Abfrageintervall</translation>
    </message>
    <message>
        <source>Notification Duration</source>
        <translation>Anzeigedauer der Meldungen</translation>
    </message>
    <message>
        <source>Current service (v2)</source>
        <translation>Aktueller Dienst (v2)</translation>
    </message>
    <message>
        <source>Original service (v1)</source>
        <translation>Ursprünglicher Dienst (v1)</translation>
    </message>
    <message>
        <source>Web Service</source>
        <translation>Webdienst</translation>
    </message>
    <message>
        <source>Log Match</source>
        <translation>Spiel protokollieren</translation>
    </message>
    <message>
        <source>Use G13/G19</source>
        <translation>G13/G19 verwenden</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>Benachrichtigungen</translation>
    </message>
    <message>
        <source>Display Emblems</source>
        <translation>Embleme anzeigen</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>Nach Updates suchen</translation>
    </message>
    <message>
        <source>Notification for Ruins</source>
        <translation>Benachrichtigung für Ruinen</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Ton</translation>
    </message>
    <message>
        <source>Sound Off</source>
        <translation>Ton aus</translation>
    </message>
    <message>
        <source>Sound ON Home</source>
        <translation>Ton an: eigene Seite</translation>
    </message>
    <message>
        <source>Sound ON All</source>
        <translation>Ton an: alle</translation>
    </message>
    <message>
        <source>Map &amp;&amp; List Language</source>
        <translation>Sprache für Karte &amp;&amp; Listen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>velmora::CRankingDlg</name>
    <message>
        <source>WvW Rankings</source>
        <translation>WvW-Ranglisten</translation>
    </message>
    <message>
        <source>North America</source>
        <translation>Nordamerika</translation>
    </message>
    <message>
        <source>Europe</source>
        <translation>Europa</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Rankings currently unavailable !</source>
        <translation>Ranglisten derzeit nicht verfügbar !</translation>
    </message>
    <message>
        <source>Rankings Status</source>
        <translation>Ranglistenstatus</translation>
    </message>
</context>
<context>
    <name>velmora::CRankingListCtrl</name>
    <message>
        <source>World</source>
        <translation>Welt</translation>
    </message>
    <message>
        <source># Old</source>
        <translation># Alt</translation>
    </message>
    <message>
        <source># New</source>
        <translation># Neu</translation>
    </message>
    <message>
        <source>Trend</source>
        <translation>Tendenz</translation>
    </message>
    <message>
        <source>Old Rating</source>
        <translation>Alte Wertung</translation>
    </message>
    <message>
        <source>New Rating</source>
        <translation>Neue Wertung</translation>
    </message>
    <message>
        <source>Evolution</source>
        <translation>Entwicklung</translation>
    </message>
    <message>
        <source>Team</source>
        <translation>Team</translation>
    </message>
    <message>
        <source>Tier</source>
        <translation>Stufe</translation>
    </message>
    <message>
        <source>Place</source>
        <translation>Platz</translation>
    </message>
    <message>
        <source>Victory Points</source>
        <translation>Siegpunkte</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Punkte</translation>
    </message>
    <message>
        <source>Kills</source>
        <translation>Kills</translation>
    </message>
    <message>
        <source>Deaths</source>
        <translation>Tode</translation>
    </message>
</context>
<context>
    <name>velmora::CScoreFieldsPanel</name>
    <message>
        <source>Count Down</source>
        <translation>Restzeit</translation>
    </message>
    <message>
        <source>Tracking Time</source>
        <translation>Verfolgungszeit</translation>
    </message>
    <message>
        <source>Start/Stop Live Updates</source>
        <translation>Live-Aktualisierung starten/stoppen</translation>
    </message>
    <message>
        <source>Response time of the service&apos;s last answer</source>
        <translation>Antwortzeit der letzten Antwort des Dienstes</translation>
    </message>
    <message>
        <source>Green side&apos;s total score</source>
        <translation>Gesamtpunkte der grünen Seite</translation>
    </message>
    <message>
        <source>Blue side&apos;s total score</source>
        <translation>Gesamtpunkte der blauen Seite</translation>
    </message>
    <message>
        <source>Red side&apos;s total score</source>
        <translation>Gesamtpunkte der roten Seite</translation>
    </message>
    <message>
        <source>Green side&apos;s points per tick</source>
        <translation>Punkte pro Tick der grünen Seite</translation>
    </message>
    <message>
        <source>Blue side&apos;s points per tick</source>
        <translation>Punkte pro Tick der blauen Seite</translation>
    </message>
    <message>
        <source>Red side&apos;s points per tick</source>
        <translation>Punkte pro Tick der roten Seite</translation>
    </message>
    <message>
        <source>Match counter until the next reset</source>
        <translation>Spielzähler bis zum nächsten Reset</translation>
    </message>
    <message>
        <source>Time until Match End</source>
        <translation>Zeit bis zum Spielende</translation>
    </message>
    <message>
        <source>Tracking Time Counter</source>
        <translation>Zähler der Verfolgungszeit</translation>
    </message>
    <message>
        <source>Tracking clock</source>
        <translation>Verfolgungsuhr</translation>
    </message>
    <message>
        <source>Time until the next score tick</source>
        <translation>Zeit bis zum nächsten Punkte-Tick</translation>
    </message>
    <message>
        <source>Score tick clock</source>
        <translation>Uhr des Punkte-Ticks</translation>
    </message>
    <message>
        <source>Bloodlust on the Green Borderland</source>
        <translation>Blutrausch in den Grünen Grenzlanden</translation>
    </message>
    <message>
        <source>Bloodlust on the Blue Borderland</source>
        <translation>Blutrausch in den Blauen Grenzlanden</translation>
    </message>
    <message>
        <source>Bloodlust on the Red Borderland</source>
        <translation>Blutrausch in den Roten Grenzlanden</translation>
    </message>
    <message>
        <source>A newer version of Velmora is available: click to open its page</source>
        <translation>Eine neuere Version von Velmora ist verfügbar: klicken, um ihre Seite zu öffnen</translation>
    </message>
    <message>
        <source>New Update Available !!!</source>
        <translation>Update verfügbar !!!</translation>
    </message>
    <message>
        <source>Service status: how the last request to the service went</source>
        <translation>Dienststatus: wie die letzte Anfrage an den Dienst verlief</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>velmora::CSelectionBar</name>
    <message>
        <source>Green</source>
        <translation>Grün</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Blau</translation>
    </message>
    <message>
        <source>Red </source>
        <translation>Rot</translation>
    </message>
    <message>
        <source>Select Server</source>
        <translation>Server wählen</translation>
    </message>
    <message>
        <source>Green Home</source>
        <translation>Heimatseite Grün</translation>
    </message>
    <message>
        <source>Blue Home</source>
        <translation>Heimatseite Blau</translation>
    </message>
    <message>
        <source>Red Home</source>
        <translation>Heimatseite Rot</translation>
    </message>
    <message>
        <source>Home Server (the match is selected automatically)</source>
        <translation>Heimatserver (das Spiel wird automatisch gewählt)</translation>
    </message>
    <message>
        <source>The green side&apos;s worlds</source>
        <translation>Die Welten der grünen Seite</translation>
    </message>
    <message>
        <source>The blue side&apos;s worlds</source>
        <translation>Die Welten der blauen Seite</translation>
    </message>
    <message>
        <source>The red side&apos;s worlds</source>
        <translation>Die Welten der roten Seite</translation>
    </message>
    <message>
        <source>Select Match</source>
        <translation>Spiel wählen</translation>
    </message>
    <message>
        <source>Active Match</source>
        <translation>Aktives Spiel</translation>
    </message>
</context>
<context>
    <name>velmora::CServiceHostsBox</name>
    <message>
        <source>Service Hosts</source>
        <translation>Dienstadressen</translation>
    </message>
    <message>
        <source>Web Service</source>
        <translation>Webdienst</translation>
    </message>
    <message>
        <source>Ratings</source>
        <translation>Wertungen</translation>
    </message>
    <message>
        <source>Updates</source>
        <translation>Aktualisierungen</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Standard</translation>
    </message>
</context>
<context>
    <name>velmora::CSiegeListCtrl</name>
    <message>
        <source>Time Left</source>
        <translation>Restzeit</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Ort</translation>
    </message>
</context>
<context>
    <name>velmora::CSiegeResetDlg</name>
    <message>
        <source>Arrow Cart</source>
        <translation>Pfeilwagen</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>Add Siege Timer</source>
        <translation>Belagerungs-Timer hinzufügen</translation>
    </message>
    <message>
        <source>Remove Siege Timer</source>
        <translation>Belagerungs-Timer entfernen</translation>
    </message>
    <message>
        <source>Refresh Siege Timer</source>
        <translation>Belagerungs-Timer auffrischen</translation>
    </message>
    <message>
        <source>Current Location</source>
        <translation>Aktueller Ort</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Siege Refresh Timer</source>
        <translation>Belagerungs-Timer</translation>
    </message>
    <message>
        <source>Select Location</source>
        <translation>Ort wählen</translation>
    </message>
    <message>
        <source>Reset !</source>
        <translation>Neu !</translation>
    </message>
    <message>
        <source>Remove this Siege Timer ?</source>
        <translation>Diesen Belagerungs-Timer entfernen ?</translation>
    </message>
</context>
<context>
    <name>velmora::CSplashWnd</name>
    <message>
        <source>Starting application...</source>
        <translation>Anwendung wird gestartet ...</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
</context>
<context>
    <name>velmora::CVirtualDisplayWnd</name>
    <message>
        <source>Velmora Keyboard Display</source>
        <translation>Velmora-Tastaturdisplay</translation>
    </message>
    <message>
        <source>Events; again: next map</source>
        <translation>Ereignisse; erneut: nächste Karte</translation>
    </message>
    <message>
        <source>Points per tick; again: next map</source>
        <translation>Punkte pro Tick; erneut: nächste Karte</translation>
    </message>
    <message>
        <source>Owned objectives</source>
        <translation>Gehaltene Objekte</translation>
    </message>
    <message>
        <source>Logo; again: next map type</source>
        <translation>Logo; erneut: nächste Kartenart</translation>
    </message>
    <message>
        <source>Previous page</source>
        <translation>Vorherige Seite</translation>
    </message>
    <message>
        <source>Next page</source>
        <translation>Nächste Seite</translation>
    </message>
    <message>
        <source>Next map</source>
        <translation>Nächste Karte</translation>
    </message>
    <message>
        <source>Previous map</source>
        <translation>Vorherige Karte</translation>
    </message>
    <message>
        <source>Next map type</source>
        <translation>Nächste Kartenart</translation>
    </message>
</context>
<context>
    <name>velmora::CWvWMapDlg</name>
    <message>
        <source>Velmora Map</source>
        <translation>Velmora-Karte</translation>
    </message>
</context>
</TS>
