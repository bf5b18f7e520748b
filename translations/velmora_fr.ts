<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="en">
<context>
    <name>CoreTexts</name>
    <message>
        <source>Claim Lost</source>
        <translation>Revendication perdue</translation>
    </message>
    <message>
        <source>Claimed</source>
        <translation>Revendiqué</translation>
    </message>
    <message>
        <source>NEW Version available !</source>
        <translation>NOUVELLE version disponible !</translation>
    </message>
    <message>
        <source>Siege Refresh Warning !</source>
        <translation>Engins de siège à rafraîchir !</translation>
    </message>
    <message>
        <source>Won</source>
        <translation>Conquis</translation>
    </message>
    <message>
        <source>Lost</source>
        <translation>Perdu</translation>
    </message>
    <message>
        <source>Click here for the release page</source>
        <translation>Cliquez ici pour la page des versions</translation>
    </message>
    <message>
        <source>New Version %1 available</source>
        <translation>Nouvelle version %1 disponible</translation>
    </message>
    <message>
        <source>Siege expires in %1 Minutes</source>
        <translation>Les engins de siège expirent dans %1 minutes</translation>
    </message>
    <message>
        <source>New Matchup</source>
        <translation>Nouvel affrontement</translation>
    </message>
    <message>
        <source>%1 objectives lost, %2 won</source>
        <translation>%1 objectifs perdus, %2 gagnés</translation>
    </message>
    <message>
        <source>1st Warning</source>
        <translation>1re alerte</translation>
    </message>
    <message>
        <source>2nd Warning</source>
        <translation>2e alerte</translation>
    </message>
    <message>
        <source>Last Warning</source>
        <translation>Dernière alerte</translation>
    </message>
    <message>
        <source>Green Borderland</source>
        <translation>Frontières vertes</translation>
    </message>
    <message>
        <source>Blue Borderland</source>
        <translation>Frontières bleues</translation>
    </message>
    <message>
        <source>Red Borderland</source>
        <translation>Frontières rouges</translation>
    </message>
    <message>
        <source>Eternal Battlegrounds</source>
        <translation>Champs de bataille éternels</translation>
    </message>
    <message>
        <source>Unknown Map</source>
        <translation>Carte inconnue</translation>
    </message>
    <message>
        <source>Citadel (Green)</source>
        <translation>Citadelle (Vert)</translation>
    </message>
    <message>
        <source>Citadel (Blue)</source>
        <translation>Citadelle (Bleu)</translation>
    </message>
    <message>
        <source>Citadel (Red)</source>
        <translation>Citadelle (Rouge)</translation>
    </message>
    <message>
        <source>Border Waypoint (Blue) GBL</source>
        <translation>Point de passage frontalier (Bleu) VTF</translation>
    </message>
    <message>
        <source>Border Waypoint (Red) GBL</source>
        <translation>Point de passage frontalier (Rouge) VTF</translation>
    </message>
    <message>
        <source>Border Waypoint (Red) BBL</source>
        <translation>Point de passage frontalier (Rouge) BTF</translation>
    </message>
    <message>
        <source>Border Waypoint (Green) BBL</source>
        <translation>Point de passage frontalier (Vert) BTF</translation>
    </message>
    <message>
        <source>Border Waypoint (Green) RBL</source>
        <translation>Point de passage frontalier (Vert) RTF</translation>
    </message>
    <message>
        <source>Border Waypoint (Blue) RBL</source>
        <translation>Point de passage frontalier (Bleu) RTF</translation>
    </message>
    <message>
        <source>Hill Waypoint (Green)</source>
        <translation>Point de passage des collines (Vert)</translation>
    </message>
    <message>
        <source>Hill Waypoint (Blue)</source>
        <translation>Point de passage des collines (Bleu)</translation>
    </message>
    <message>
        <source>Hill Waypoint (Red)</source>
        <translation>Point de passage des collines (Rouge)</translation>
    </message>
    <message>
        <source>RoP</source>
        <translation>RdP</translation>
    </message>
    <message>
        <source>Rel.</source>
        <translation>Lib.</translation>
    </message>
    <message>
        <source>No change from the service since %1</source>
        <translation>Aucun changement du service depuis %1</translation>
    </message>
    <message>
        <source>The data file could not be opened Error: %1</source>
        <translation>Le fichier de données n&apos;a pas pu être ouvert. Erreur : %1</translation>
    </message>
    <message>
        <source>Score %1</source>
        <translation>Score %1</translation>
    </message>
    <message>
        <source>PPT Score %1 (%2%)</source>
        <translation>Score PPT %1 (%2%)</translation>
    </message>
    <message>
        <source>PPT Score %1</source>
        <translation>Score PPT %1</translation>
    </message>
    <message>
        <source>Kill Score %1 (%2%)</source>
        <translation>Score d&apos;éliminations %1 (%2%)</translation>
    </message>
    <message>
        <source>Kill Score %1</source>
        <translation>Score d&apos;éliminations %1</translation>
    </message>
    <message>
        <source>%1 Camps</source>
        <translation>%1 camps</translation>
    </message>
    <message>
        <source>%1 Towers</source>
        <translation>%1 tours</translation>
    </message>
    <message>
        <source>%1 Keeps</source>
        <translation>%1 forts</translation>
    </message>
    <message>
        <source>Castle</source>
        <translation>Château</translation>
    </message>
    <message>
        <source>%1 Ruins</source>
        <translation>%1 ruines</translation>
    </message>
    <message>
        <source>%1 x Blood Lust</source>
        <translation>%1 x Soif de sang</translation>
    </message>
    <message>
        <source>%1 Guild Claims</source>
        <translation>%1 revendications de guilde</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Guild</source>
        <translation>Guilde</translation>
    </message>
    <message>
        <source>Tag</source>
        <translation>Marque</translation>
    </message>
    <message>
        <source>Changes</source>
        <translation>Changements</translation>
    </message>
    <message>
        <source>Last Change</source>
        <translation>Dernier changement</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Vert</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Bleu</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rouge</translation>
    </message>
    <message>
        <source>%1 Day(s) %2</source>
        <translation>%1 jour(s) %2</translation>
    </message>
    <message>
        <source>The match log cannot be written: its lines are left out</source>
        <translation>Le journal du match ne peut pas être écrit : ses lignes sont omises</translation>
    </message>
    <message>
        <source>The service asked for a pause of more than 10 minutes; polling again in %1 s</source>
        <translation>Le service a demandé une pause de plus de 10 minutes ; nouvelle interrogation dans %1 s</translation>
    </message>
</context>
<context>
    <name>velmora::CAboutDlg</name>
    <message>
        <source>About Velmora</source>
        <translation>À propos de Velmora</translation>
    </message>
    <message>
        <source>A companion for World versus World matches.
Copyright (C) Lumenfold</source>
        <translation>Un compagnon pour les matchs Monde contre Monde.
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
        <translation>Faire défiler le zoom des cartes McM</translation>
    </message>
    <message>
        <source>Split Score Total/Hourly since tracking</source>
        <translation>Score scindé : total/horaire depuis le début du suivi</translation>
    </message>
    <message>
        <source>Show WvW Rankings</source>
        <translation>Afficher les classements McM</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>Show/Hide Map</source>
        <translation>Afficher/masquer la carte</translation>
    </message>
    <message>
        <source>Event Map Active</source>
        <translation>Carte d&apos;événements active</translation>
    </message>
    <message>
        <source>Heat Map Active</source>
        <translation>Carte de chaleur active</translation>
    </message>
    <message>
        <source>Toggle Objective Names</source>
        <translation>Afficher/masquer les noms des objectifs</translation>
    </message>
    <message>
        <source>Toggle Guild Emblems</source>
        <translation>Afficher/masquer les emblèmes de guilde</translation>
    </message>
    <message>
        <source>Toggle Personal Position</source>
        <translation>Afficher/masquer ma position</translation>
    </message>
    <message>
        <source>Show/Hide the Siege Timers</source>
        <translation>Afficher/masquer les minuteurs de siège</translation>
    </message>
    <message>
        <source>Zoom: the previous map</source>
        <translation>Zoom : carte précédente</translation>
    </message>
    <message>
        <source>Zoom: the next map</source>
        <translation>Zoom : carte suivante</translation>
    </message>
</context>
<context>
    <name>velmora::CChartPlaces</name>
    <message>
        <source>Match current total PPT</source>
        <translation>PPT total actuel du match</translation>
    </message>
    <message>
        <source>Match PPT since tracking started.</source>
        <translation>PPT du match depuis le début du suivi.</translation>
    </message>
    <message>
        <source>Each side&apos;s share of the score, per map and in all</source>
        <translation>Part du score de chaque équipe, par carte et au total</translation>
    </message>
    <message>
        <source>Each side&apos;s share of the points per tick, per map</source>
        <translation>Part des points par tick de chaque équipe, par carte</translation>
    </message>
    <message>
        <source>Score from objectives and from kills, per side</source>
        <translation>Score issu des objectifs et des éliminations, par équipe</translation>
    </message>
    <message>
        <source>Camps, towers, keeps and castles each side holds</source>
        <translation>Camps, tours, forts et châteaux détenus par chaque équipe</translation>
    </message>
    <message>
        <source>How long each side has held each objective</source>
        <translation>Combien de temps chaque équipe a détenu chaque objectif</translation>
    </message>
</context>
<context>
    <name>velmora::CClaimsListPanel</name>
    <message>
        <source>Time</source>
        <translation>Temps</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Owner</source>
        <translation>Propriétaire</translation>
    </message>
    <message>
        <source>Objective</source>
        <translation>Objectif</translation>
    </message>
    <message>
        <source>Tag</source>
        <translation>Marque</translation>
    </message>
    <message>
        <source>Claimed by</source>
        <translation>Revendiqué par</translation>
    </message>
</context>
<context>
    <name>velmora::CDashboardMenu</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Affichage</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>&amp;Outils</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>&amp;Map Window</source>
        <translation>Fenêtre de la &amp;carte</translation>
    </message>
    <message>
        <source>&amp;Siege Refresh Timer</source>
        <translation>Minuteur des Minuteur d&apos;&amp;armes de siègeengins de siège</translation>
    </message>
    <message>
        <source>&amp;Rankings</source>
        <translation>&amp;Classements</translation>
    </message>
    <message>
        <source>&amp;Tracking On/Off</source>
        <translation>&amp;Suivi marche/arrêt</translation>
    </message>
    <message>
        <source>&amp;Options ...</source>
        <translation>&amp;Paramètres ...</translation>
    </message>
    <message>
        <source>&amp;About Velmora ...</source>
        <translation>À &amp;propos de Velmora ...</translation>
    </message>
</context>
<context>
    <name>velmora::CHomeChooserDlg</name>
    <message>
        <source>North America</source>
        <translation>Amérique du Nord</translation>
    </message>
    <message>
        <source>Europe</source>
        <translation>Europe</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Autres</translation>
    </message>
    <message>
        <source>Choose your home</source>
        <translation>Choisissez votre monde</translation>
    </message>
    <message>
        <source>Search a team or world</source>
        <translation>Rechercher une équipe ou un monde</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>velmora::CKorvaneDlg</name>
    <message>
        <source>Damaged data files, shipped copies used: %1</source>
        <translation>Fichiers de données endommagés, copies d&apos;origine utilisées : %1</translation>
    </message>
    <message>
        <source>Cannot reach %1; trying again every %2 s</source>
        <translation>%1 injoignable ; nouvel essai toutes les %2 s</translation>
    </message>
    <message>
        <source>The answer from %1 broke off; trying again every %2 s</source>
        <translation>La réponse de %1 s&apos;est interrompue ; nouvel essai toutes les %2 s</translation>
    </message>
    <message>
        <source>The service answered %1; trying again every %2 s</source>
        <translation>Le service a répondu %1 ; nouvel essai toutes les %2 s</translation>
    </message>
    <message>
        <source>The answer from %1 was no match list; trying again every %2 s</source>
        <translation>La réponse de %1 n&apos;était pas une liste de matchs ; nouvel essai toutes les %2 s</translation>
    </message>
    <message>
        <source>The service asks for fewer requests (429); trying again in %1 s</source>
        <translation>Le service demande moins de requêtes (429) ; nouvel essai dans %1 s</translation>
    </message>
    <message>
        <source>The match list is incomplete; trying again every %1 s</source>
        <translation>La liste des matchs est incomplète ; nouvel essai toutes les %1 s</translation>
    </message>
    <message>
        <source>Every objective: when it changed hands, its owner and its guild; click a row</source>
        <translation>Tous les objectifs : quand ils ont changé de mains, leur propriétaire et leur guilde ; cliquez sur une ligne</translation>
    </message>
    <message>
        <source>The latest captures and claims with their protection time</source>
        <translation>Les dernières captures et revendications avec leur temps de protection</translation>
    </message>
    <message>
        <source>Emblem of the guild that claimed last</source>
        <translation>Emblème de la dernière guilde à avoir revendiqué</translation>
    </message>
    <message>
        <source>The map of the zoom position; the map button opens it large</source>
        <translation>La carte de la position du zoom ; le bouton de carte l&apos;ouvre en grand</translation>
    </message>
    <message>
        <source>%1; retrying in %2 s</source>
        <translation>%1 ; nouvel essai dans %2 s</translation>
    </message>
    <message>
        <source>Waiting for the new matchup</source>
        <translation>En attente du nouvel affrontement</translation>
    </message>
    <message>
        <source>Updated %1 s ago</source>
        <translation>Mis à jour il y a %1 s</translation>
    </message>
    <message>
        <source>Cannot reach %1</source>
        <translation>Impossible de joindre %1</translation>
    </message>
    <message>
        <source>The answer from %1 broke off</source>
        <translation>La réponse de %1 s&apos;est interrompue</translation>
    </message>
    <message>
        <source>%1 answered %2</source>
        <translation>%1 a répondu %2</translation>
    </message>
    <message>
        <source>The answer from %1 was no match list</source>
        <translation>La réponse de %1 n&apos;était pas une liste de matchs</translation>
    </message>
    <message>
        <source>%1 asks for fewer requests (429)</source>
        <translation>%1 demande moins de requêtes (429)</translation>
    </message>
    <message>
        <source>The match list from %1 is incomplete</source>
        <translation>La liste des matchs de %1 est incomplète</translation>
    </message>
    <message>
        <source>The answer from %1 was no match</source>
        <translation>La réponse de %1 n&apos;était pas un match</translation>
    </message>
</context>
<context>
    <name>velmora::CLastClaimPanel</name>
    <message>
        <source>Guild Name</source>
        <translation>Nom de guilde</translation>
    </message>
    <message>
        <source>Guild Tag</source>
        <translation>Marque de guilde</translation>
    </message>
    <message>
        <source>Guild last claimed objective</source>
        <translation>Dernier objectif revendiqué par la guilde</translation>
    </message>
</context>
<context>
    <name>velmora::CObjectiveListPanel</name>
    <message>
        <source>Captures of the objective since tracking started</source>
        <translation>Prises de l&apos;objectif depuis le début du suivi</translation>
    </message>
    <message>
        <source>The map the objective is on</source>
        <translation>La carte où se trouve l&apos;objectif</translation>
    </message>
</context>
<context>
    <name>velmora::COptionsDlg</name>
    <message>
        <source>Desktop Notifications</source>
        <translation>Notifications du bureau</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>Directories</source>
        <translation>Dossiers</translation>
    </message>
    <message>
        <source>Guild Emblems</source>
        <translation>Emblèmes de guilde</translation>
    </message>
    <message>
        <source>Guild Data</source>
        <translation>Données de guilde</translation>
    </message>
    <message>
        <source>Match Logs</source>
        <translation>Journaux de match</translation>
    </message>
    <message>
        <source>Home Server</source>
        <translation>Serveur d&apos;origine</translation>
    </message>
    <message>
        <source>Time Interval</source>
        <translation>Intervalle de requête</translation>
    </message>
    <message>
        <source>Notification Duration</source>
        <translation>Durée des notifications</translation>
    </message>
    <message>
        <source>Current service (v2)</source>
        <translation>Service actuel (v2)</translation>
    </message>
    <message>
        <source>Original service (v1)</source>
        <translation>Service d&apos;origine (v1)</translation>
    </message>
    <message>
        <source>Web Service</source>
        <translation>Service web</translation>
    </message>
    <message>
        <source>Log Match</source>
        <translation>Enregistrer le match</translation>
    </message>
    <message>
        <source>Use G13/G19</source>
        <translation>Utiliser G13/G19</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>Notifications</translation>
    </message>
    <message>
        <source>Display Emblems</source>
        <translation>Afficher les emblèmes</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>Rechercher les mises à jour</translation>
    </message>
    <message>
        <source>Notification for Ruins</source>
        <translation>Notifications des ruines</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Son</translation>
    </message>
    <message>
        <source>Sound Off</source>
        <translation>Son coupé</translation>
    </message>
    <message>
        <source>Sound ON Home</source>
        <translation>Son : mon équipe</translation>
    </message>
    <message>
        <source>Sound ON All</source>
        <translation>Son : tout</translation>
    </message>
    <message>
        <source>Map &amp;&amp; List Language</source>
        <translation>Langue de la carte &amp;&amp; des listes</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>velmora::CRankingDlg</name>
    <message>
        <source>WvW Rankings</source>
        <translation>Classements McM</translation>
    </message>
    <message>
        <source>North America</source>
        <translation>Amérique du Nord</translation>
    </message>
    <message>
        <source>Europe</source>
        <translation>Europe</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Rankings currently unavailable !</source>
        <translation>Classements actuellement indisponibles !</translation>
    </message>
    <message>
        <source>Rankings Status</source>
        <translation>État des classements</translation>
    </message>
</context>
<context>
    <name>velmora::CRankingListCtrl</name>
    <message>
        <source>World</source>
        <translation>Monde</translation>
    </message>
    <message>
        <source># Old</source>
        <translation># Avant</translation>
    </message>
    <message>
        <source># New</source>
        <translation># Après</translation>
    </message>
    <message>
        <source>Trend</source>
        <translation>Tendance</translation>
    </message>
    <message>
        <source>Old Rating</source>
        <translation>Cote avant</translation>
    </message>
    <message>
        <source>New Rating</source>
        <translation>Cote après</translation>
    </message>
    <message>
        <source>Evolution</source>
        <translation>Évolution</translation>
    </message>
    <message>
        <source>Team</source>
        <translation>Équipe</translation>
    </message>
    <message>
        <source>Tier</source>
        <translation>Tier</translation>
    </message>
    <message>
        <source>Place</source>
        <translation>Rang</translation>
    </message>
    <message>
        <source>Victory Points</source>
        <translation>Points de victoire</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Score</translation>
    </message>
    <message>
        <source>Kills</source>
        <translation>Tués</translation>
    </message>
    <message>
        <source>Deaths</source>
        <translation>Morts</translation>
    </message>
</context>
<context>
    <name>velmora::CScoreFieldsPanel</name>
    <message>
        <source>Count Down</source>
        <translation>Temps restant</translation>
    </message>
    <message>
        <source>Tracking Time</source>
        <translation>Temps de suivi</translation>
    </message>
    <message>
        <source>Start/Stop Live Updates</source>
        <translation>Démarrer/arrêter les mises à jour en direct</translation>
    </message>
    <message>
        <source>Response time of the service&apos;s last answer</source>
        <translation>Temps de réponse du service à la dernière requête</translation>
    </message>
    <message>
        <source>Green side&apos;s total score</source>
        <translation>Score total de l&apos;équipe verte</translation>
    </message>
    <message>
        <source>Blue side&apos;s total score</source>
        <translation>Score total de l&apos;équipe bleue</translation>
    </message>
    <message>
        <source>Red side&apos;s total score</source>
        <translation>Score total de l&apos;équipe rouge</translation>
    </message>
    <message>
        <source>Green side&apos;s points per tick</source>
        <translation>Points par tick de l&apos;équipe verte</translation>
    </message>
    <message>
        <source>Blue side&apos;s points per tick</source>
        <translation>Points par tick de l&apos;équipe bleue</translation>
    </message>
    <message>
        <source>Red side&apos;s points per tick</source>
        <translation>Points par tick de l&apos;équipe rouge</translation>
    </message>
    <message>
        <source>Match counter until the next reset</source>
        <translation>Compte à rebours du match jusqu&apos;à la prochaine réinitialisation</translation>
    </message>
    <message>
        <source>Time until Match End</source>
        <translation>Temps restant avant la fin du match</translation>
    </message>
    <message>
        <source>Tracking Time Counter</source>
        <translation>Compteur du temps de suivi</translation>
    </message>
    <message>
        <source>Tracking clock</source>
        <translation>Horloge du suivi</translation>
    </message>
    <message>
        <source>Time until the next score tick</source>
        <translation>Temps avant le prochain tick de score</translation>
    </message>
    <message>
        <source>Score tick clock</source>
        <translation>Horloge du tick de score</translation>
    </message>
    <message>
        <source>Bloodlust on the Green Borderland</source>
        <translation>Soif de sang dans les Frontières vertes</translation>
    </message>
    <message>
        <source>Bloodlust on the Blue Borderland</source>
        <translation>Soif de sang dans les Frontières bleues</translation>
    </message>
    <message>
        <source>Bloodlust on the Red Borderland</source>
        <translation>Soif de sang dans les Frontières rouges</translation>
    </message>
    <message>
        <source>A newer version of Velmora is available: click to open its page</source>
        <translation>Une version plus récente de Velmora est disponible : cliquez pour ouvrir sa page</translation>
    </message>
    <message>
        <source>New Update Available !!!</source>
        <translation>Mise à jour disponible !!!</translation>
    </message>
    <message>
        <source>Service status: how the last request to the service went</source>
        <translation>État du service : résultat de la dernière requête au service</translation>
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
        <translation>Vert</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Bleu</translation>
    </message>
    <message>
        <source>Red </source>
        <translation>Rouge </translation>
    </message>
    <message>
        <source>Select Server</source>
        <translation>Choisir un serveur</translation>
    </message>
    <message>
        <source>Green Home</source>
        <translation>Équipe d&apos;origine : Vert</translation>
    </message>
    <message>
        <source>Blue Home</source>
        <translation>Équipe d&apos;origine : Bleu</translation>
    </message>
    <message>
        <source>Red Home</source>
        <translation>Équipe d&apos;origine : Rouge</translation>
    </message>
    <message>
        <source>Home Server (the match is selected automatically)</source>
        <translation>Serveur d&apos;origine (le match est choisi automatiquement)</translation>
    </message>
    <message>
        <source>The green side&apos;s worlds</source>
        <translation>Les mondes de l&apos;équipe verte</translation>
    </message>
    <message>
        <source>The blue side&apos;s worlds</source>
        <translation>Les mondes de l&apos;équipe bleue</translation>
    </message>
    <message>
        <source>The red side&apos;s worlds</source>
        <translation>Les mondes de l&apos;équipe rouge</translation>
    </message>
    <message>
        <source>Select Match</source>
        <translation>Choisir un match</translation>
    </message>
    <message>
        <source>Active Match</source>
        <translation>Match actif</translation>
    </message>
</context>
<context>
    <name>velmora::CServiceHostsBox</name>
    <message>
        <source>Service Hosts</source>
        <translation>Adresses des services</translation>
    </message>
    <message>
        <source>Web Service</source>
        <translation>Service web</translation>
    </message>
    <message>
        <source>Ratings</source>
        <translation>Classements</translation>
    </message>
    <message>
        <source>Updates</source>
        <translation>Mises à jour</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Par défaut</translation>
    </message>
</context>
<context>
    <name>velmora::CSiegeListCtrl</name>
    <message>
        <source>Time Left</source>
        <translation>Temps restant</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Lieu</translation>
    </message>
</context>
<context>
    <name>velmora::CSiegeResetDlg</name>
    <message>
        <source>Arrow Cart</source>
        <translation>Chariot à flèches</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Non</translation>
    </message>
    <message>
        <source>Add Siege Timer</source>
        <translation>Ajouter un minuteur de siège</translation>
    </message>
    <message>
        <source>Remove Siege Timer</source>
        <translation>Supprimer le minuteur de siège</translation>
    </message>
    <message>
        <source>Refresh Siege Timer</source>
        <translation>Rafraîchir le minuteur de siège</translation>
    </message>
    <message>
        <source>Current Location</source>
        <translation>Position actuelle</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Siege Refresh Timer</source>
        <translation>Minuteur des engins de siège</translation>
    </message>
    <message>
        <source>Select Location</source>
        <translation>Choisir un lieu</translation>
    </message>
    <message>
        <source>Reset !</source>
        <translation>Nouveau !</translation>
    </message>
    <message>
        <source>Remove this Siege Timer ?</source>
        <translation>Supprimer ce minuteur de siège ?</translation>
    </message>
</context>
<context>
    <name>velmora::CSplashWnd</name>
    <message>
        <source>Starting application...</source>
        <translation>Démarrage de l&apos;application...</translation>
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
        <translation>Écran clavier Velmora</translation>
    </message>
    <message>
        <source>Events; again: next map</source>
        <translation>Événements ; à nouveau : carte suivante</translation>
    </message>
    <message>
        <source>Points per tick; again: next map</source>
        <translation>Points par tick ; à nouveau : carte suivante</translation>
    </message>
    <message>
        <source>Owned objectives</source>
        <translation>Objectifs détenus</translation>
    </message>
    <message>
        <source>Logo; again: next map type</source>
        <translation>Logo ; à nouveau : type de carte suivant</translation>
    </message>
    <message>
        <source>Previous page</source>
        <translation>Page précédente</translation>
    </message>
    <message>
        <source>Next page</source>
        <translation>Page suivante</translation>
    </message>
    <message>
        <source>Next map</source>
        <translation>Carte suivante</translation>
    </message>
    <message>
        <source>Previous map</source>
        <translation>Carte précédente</translation>
    </message>
    <message>
        <source>Next map type</source>
        <translation>Type de carte suivant</translation>
    </message>
</context>
<context>
    <name>velmora::CWvWMapDlg</name>
    <message>
        <source>Velmora Map</source>
        <translation>Carte Velmora</translation>
    </message>
</context>
</TS>
