<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="en">
<context>
    <name>CoreTexts</name>
    <message>
        <source>Claim Lost</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Claimed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NEW Version available !</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Siege Refresh Warning !</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Won</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lost</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click here for the release page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New Version %1 available</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Siege expires in %1 Minutes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New Matchup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 objectives lost, %2 won</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1st Warning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2nd Warning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Last Warning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Green Borderland</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blue Borderland</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Red Borderland</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Eternal Battlegrounds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unknown Map</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Citadel (Green)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Citadel (Blue)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Citadel (Red)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Border Waypoint (Blue) GBL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Border Waypoint (Red) GBL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Border Waypoint (Red) BBL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Border Waypoint (Green) BBL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Border Waypoint (Green) RBL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Border Waypoint (Blue) RBL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hill Waypoint (Green)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hill Waypoint (Blue)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hill Waypoint (Red)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RoP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rel.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No change from the service since %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The data file could not be opened Error: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Score %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PPT Score %1 (%2%)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PPT Score %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kill Score %1 (%2%)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kill Score %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 Camps</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 Towers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 Keeps</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Castle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 Ruins</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 x Blood Lust</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 Guild Claims</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Guild</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tag</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Changes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Last Change</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Green</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Red</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 Day(s) %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The match log cannot be written: its lines are left out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The service asked for a pause of more than 10 minutes; polling again in %1 s</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>velmora::CAboutDlg</name>
    <message>
        <source>About Velmora</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A companion for World versus World matches.
Copyright (C) Lumenfold</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>velmora::CButtonRow</name>
    <message>
        <source>WvW Map Zoom Cycle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Split Score Total/Hourly since tracking</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show WvW Rankings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show/Hide Map</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Event Map Active</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Heat Map Active</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Toggle Objective Names</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Toggle Guild Emblems</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Toggle Personal Position</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show/Hide the Siege Timers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom: the previous map</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom: the next map</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>velmora::CChartPlaces</name>
    <message>
        <source>Match current total PPT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Match PPT since tracking started.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Each side&apos;s share of the score, per map and in all</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Each side&apos;s share of the points per tick, per map</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Score from objectives and from kills, per side</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Camps, towers, keeps and castles each side holds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How long each side has held each objective</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>velmora::CClaimsListPanel</name>
    <message>
        <source>Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Owner</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Objective</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tag</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Claimed by</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>velmora::CDashboardMenu</name>
    <message>
        <source>&amp;File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Map Window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Siege Refresh Timer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Rankings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Tracking On/Off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Options ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;About Velmora ...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>velmora::CHomeChooserDlg</name>
    <message>
        <source>North America</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Europe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Other</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose your home</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search a team or world</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>velmora::CKorvaneDlg</name>
    <message>
        <source>Damaged data files, shipped copies used: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot reach %1; trying again every %2 s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The answer from %1 broke off; trying again every %2 s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The service answered %1; trying again every %2 s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The answer from %1 was no match list; trying again every %2 s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The service asks for fewer requests (429); trying again in %1 s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The match list is incomplete; trying again every %1 s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Every objective: when it changed hands, its owner and its guild; click a row</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The latest captures and claims with their protection time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Emblem of the guild that claimed last</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The map of the zoom position; the map button opens it large</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1; retrying in %2 s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Waiting for the new matchup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Updated %1 s ago</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot reach %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The answer from %1 broke off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 answered %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The answer from %1 was no match list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 asks for fewer requests (429)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The match list from %1 is incomplete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The answer from %1 was no match</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>velmora::CLastClaimPanel</name>
    <message>
        <source>Guild Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Guild Tag</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Guild last claimed objective</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>velmora::CObjectiveListPanel</name>
    <message>
        <source>Captures of the objective since tracking started</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The map the objective is on</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>velmora::COptionsDlg</name>
    <message>
        <source>Desktop Notifications</source>
        <translation>Desktop Notifications</translation>
    </message>
    <message>
        <source>Options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Directories</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Guild Emblems</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Guild Data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Match Logs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Home Server</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time Interval</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Notification Duration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current service (v2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Original service (v1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Web Service</source>
        <translation type="unfinished">Web Service</translation>
    </message>
    <message>
        <source>Log Match</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use G13/G19</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Display Emblems</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Notification for Ruins</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sound</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sound Off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sound ON Home</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sound ON All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Map &amp;&amp; List Language</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>velmora::CRankingDlg</name>
    <message>
        <source>WvW Rankings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>North America</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Europe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rankings currently unavailable !</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rankings Status</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>velmora::CRankingListCtrl</name>
    <message>
        <source>World</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source># Old</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source># New</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trend</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Old Rating</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New Rating</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Evolution</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Team</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tier</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Place</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Victory Points</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Score</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kills</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deaths</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>velmora::CScoreFieldsPanel</name>
    <message>
        <source>Count Down</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tracking Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start/Stop Live Updates</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Response time of the service&apos;s last answer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Green side&apos;s total score</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blue side&apos;s total score</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Red side&apos;s total score</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Green side&apos;s points per tick</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blue side&apos;s points per tick</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Red side&apos;s points per tick</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Match counter until the next reset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time until Match End</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tracking Time Counter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tracking clock</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time until the next score tick</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Score tick clock</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bloodlust on the Green Borderland</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bloodlust on the Blue Borderland</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bloodlust on the Red Borderland</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A newer version of Velmora is available: click to open its page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New Update Available !!!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Service status: how the last request to the service went</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>velmora::CSelectionBar</name>
    <message>
        <source>Green</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Red </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select Server</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Green Home</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blue Home</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Red Home</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Home Server (the match is selected automatically)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The green side&apos;s worlds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The blue side&apos;s worlds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The red side&apos;s worlds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select Match</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Active Match</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>velmora::CServiceHostsBox</name>
    <message>
        <source>Service Hosts</source>
        <translation>Service Hosts</translation>
    </message>
    <message>
        <source>Web Service</source>
        <translation>Web Service</translation>
    </message>
    <message>
        <source>Ratings</source>
        <translation>Ratings</translation>
    </message>
    <message>
        <source>Updates</source>
        <translation>Updates</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Default</translation>
    </message>
</context>
<context>
    <name>velmora::CSiegeListCtrl</name>
    <message>
        <source>Time Left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Location</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>velmora::CSiegeResetDlg</name>
    <message>
        <source>Arrow Cart</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Siege Timer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove Siege Timer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Refresh Siege Timer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current Location</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Siege Refresh Timer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select Location</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset !</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove this Siege Timer ?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>velmora::CSplashWnd</name>
    <message>
        <source>Starting application...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>velmora::CVirtualDisplayWnd</name>
    <message>
        <source>Velmora Keyboard Display</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Events; again: next map</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Points per tick; again: next map</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Owned objectives</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Logo; again: next map type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Previous page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next map</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Previous map</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next map type</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>velmora::CWvWMapDlg</name>
    <message>
        <source>Velmora Map</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
