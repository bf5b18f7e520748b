<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="en">
<context>
    <name>CoreTexts</name>
    <message>
        <source>Claim Lost</source>
        <translation>Reclamación perdida</translation>
    </message>
    <message>
        <source>Claimed</source>
        <translation>Reclamado</translation>
    </message>
    <message>
        <source>NEW Version available !</source>
        <translation>¡NUEVA versión disponible !</translation>
    </message>
    <message>
        <source>Siege Refresh Warning !</source>
        <translation>¡Renovar el asedio !</translation>
    </message>
    <message>
        <source>Won</source>
        <translation>Capturado</translation>
    </message>
    <message>
        <source>Lost</source>
        <translation>Perdido</translation>
    </message>
    <message>
        <source>Click here for the release page</source>
        <translation>Haz clic aquí para la página de versiones</translation>
    </message>
    <message>
        <source>New Version %1 available</source>
        <translation>Nueva versión %1 disponible</translation>
    </message>
    <message>
        <source>Siege expires in %1 Minutes</source>
        <translation>El asedio caduca en %1 minutos</translation>
    </message>
    <message>
        <source>New Matchup</source>
        <translation>Nuevo enfrentamiento</translation>
    </message>
    <message>
        <source>%1 objectives lost, %2 won</source>
        <translation>%1 objetivos perdidos, %2 ganados</translation>
    </message>
    <message>
        <source>1st Warning</source>
        <translation>1.er aviso</translation>
    </message>
    <message>
        <source>2nd Warning</source>
        <translation>2.º aviso</translation>
    </message>
    <message>
        <source>Last Warning</source>
        <translation>Último aviso</translation>
    </message>
    <message>
        <source>Green Borderland</source>
        <translation>Tierras fronterizas verdes</translation>
    </message>
    <message>
        <source>Blue Borderland</source>
        <translation>Tierras fronterizas azules</translation>
    </message>
    <message>
        <source>Red Borderland</source>
        <translation>Tierras fronterizas rojas</translation>
    </message>
    <message>
        <source>Eternal Battlegrounds</source>
        <translation>Campos de batalla eternos</translation>
    </message>
    <message>
        <source>Unknown Map</source>
        <translation>Mapa desconocido</translation>
    </message>
    <message>
        <source>Citadel (Green)</source>
        <translation>Ciudadela (Verde)</translation>
    </message>
    <message>
        <source>Citadel (Blue)</source>
        <translation>Ciudadela (Azul)</translation>
    </message>
    <message>
        <source>Citadel (Red)</source>
        <translation>Ciudadela (Rojo)</translation>
    </message>
    <message>
        <source>Border Waypoint (Blue) GBL</source>
        <translation>Punto de ruta fronterizo (Azul) VTF</translation>
    </message>
    <message>
        <source>Border Waypoint (Red) GBL</source>
        <translation>Punto de ruta fronterizo (Rojo) VTF</translation>
    </message>
    <message>
        <source>Border Waypoint (Red) BBL</source>
        <translation>Punto de ruta fronterizo (Rojo) ATF</translation>
    </message>
    <message>
        <source>Border Waypoint (Green) BBL</source>
        <translation>Punto de ruta fronterizo (Verde) ATF</translation>
    </message>
    <message>
        <source>Border Waypoint (Green) RBL</source>
        <translation>Punto de ruta fronterizo (Verde) RTF</translation>
    </message>
    <message>
        <source>Border Waypoint (Blue) RBL</source>
        <translation>Punto de ruta fronterizo (Azul) RTF</translation>
    </message>
    <message>
        <source>Hill Waypoint (Green)</source>
        <translation>Punto de ruta de la colina (Verde)</translation>
    </message>
    <message>
        <source>Hill Waypoint (Blue)</source>
        <translation>Punto de ruta de la colina (Azul)</translation>
    </message>
    <message>
        <source>Hill Waypoint (Red)</source>
        <translation>Punto de ruta de la colina (Rojo)</translation>
    </message>
    <message>
        <source>RoP</source>
        <translation>RdP</translation>
    </message>
    <message>
        <source>Rel.</source>
        <translation>Libre</translation>
    </message>
    <message>
        <source>No change from the service since %1</source>
        <translation>Sin cambios del servicio desde %1</translation>
    </message>
    <message>
        <source>The data file could not be opened Error: %1</source>
        <translation>No se pudo abrir el archivo de datos. Error: %1</translation>
    </message>
    <message>
        <source>Score %1</source>
        <translation>Puntos %1</translation>
    </message>
    <message>
        <source>PPT Score %1 (%2%)</source>
        <translation>Puntos PPT %1 (%2%)</translation>
    </message>
    <message>
        <source>PPT Score %1</source>
        <translation>Puntos PPT %1</translation>
    </message>
    <message>
        <source>Kill Score %1 (%2%)</source>
        <translation>Puntos por bajas %1 (%2%)</translation>
    </message>
    <message>
        <source>Kill Score %1</source>
        <translation>Puntos por bajas %1</translation>
    </message>
    <message>
        <source>%1 Camps</source>
        <translation>%1 campamentos</translation>
    </message>
    <message>
        <source>%1 Towers</source>
        <translation>%1 torres</translation>
    </message>
    <message>
        <source>%1 Keeps</source>
        <translation>%1 fortalezas</translation>
    </message>
    <message>
        <source>Castle</source>
        <translation>Castillo</translation>
    </message>
    <message>
        <source>%1 Ruins</source>
        <translation>%1 ruinas</translation>
    </message>
    <message>
        <source>%1 x Blood Lust</source>
        <translation>%1 x Sed de sangre</translation>
    </message>
    <message>
        <source>%1 Guild Claims</source>
        <translation>%1 reclamaciones de clan</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Guild</source>
        <translation>Clan</translation>
    </message>
    <message>
        <source>Tag</source>
        <translation>Siglas</translation>
    </message>
    <message>
        <source>Changes</source>
        <translation>Cambios</translation>
    </message>
    <message>
        <source>Last Change</source>
        <translation>Último cambio</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Verde</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Azul</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rojo</translation>
    </message>
    <message>
        <source>%1 Day(s) %2</source>
        <translation>%1 día(s) %2</translation>
    </message>
    <message>
        <source>The match log cannot be written: its lines are left out</source>
        <translation>No se puede escribir el registro de la partida: sus líneas se omiten</translation>
    </message>
    <message>
        <source>The service asked for a pause of more than 10 minutes; polling again in %1 s</source>
        <translation>El servicio pidió una pausa de más de 10 minutos; nueva consulta en %1 s</translation>
    </message>
</context>
<context>
    <name>velmora::CAboutDlg</name>
    <message>
        <source>About Velmora</source>
        <translation>Acerca de Velmora</translation>
    </message>
    <message>
        <source>A companion for World versus World matches.
Copyright (C) Lumenfold</source>
        <translation>Un compañero para los partidos de Mundo contra Mundo.
Copyright (C) Lumenfold</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>velmora::CButtonRow</name>
    <message>
        <source>WvW Map Zoom Cycle</source>
        <translation>Recorrer el zoom de los mapas McM</translation>
    </message>
    <message>
        <source>Split Score Total/Hourly since tracking</source>
        <translation>Puntos divididos: total/por hora desde el inicio del seguimiento</translation>
    </message>
    <message>
        <source>Show WvW Rankings</source>
        <translation>Mostrar clasificaciones McM</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Configuración</translation>
    </message>
    <message>
        <source>Show/Hide Map</source>
        <translation>Mostrar/ocultar mapa</translation>
    </message>
    <message>
        <source>Event Map Active</source>
        <translation>Mapa de eventos activo</translation>
    </message>
    <message>
        <source>Heat Map Active</source>
        <translation>Mapa de calor activo</translation>
    </message>
    <message>
        <source>Toggle Objective Names</source>
        <translation>Mostrar/ocultar nombres de objetivos</translation>
    </message>
    <message>
        <source>Toggle Guild Emblems</source>
        <translation>Mostrar/ocultar emblemas de clan</translation>
    </message>
    <message>
        <source>Toggle Personal Position</source>
        <translation>Mostrar/ocultar posición propia</translation>
    </message>
    <message>
        <source>Show/Hide the Siege Timers</source>
        <translation>Mostrar/ocultar temporizadores de asedio</translation>
    </message>
    <message>
        <source>Zoom: the previous map</source>
        <translation>Zoom: mapa anterior</translation>
    </message>
    <message>
        <source>Zoom: the next map</source>
        <translation>Zoom: mapa siguiente</translation>
    </message>
</context>
<context>
    <name>velmora::CChartPlaces</name>
    <message>
        <source>Match current total PPT</source>
        <translation>PPT total actual del partido</translation>
    </message>
    <message>
        <source>Match PPT since tracking started.</source>
        <translation>PPT del partido desde el inicio del seguimiento.</translation>
    </message>
    <message>
        <source>Each side&apos;s share of the score, per map and in all</source>
        <translation>Parte de la puntuación de cada bando, por mapa y en total</translation>
    </message>
    <message>
        <source>Each side&apos;s share of the points per tick, per map</source>
        <translation>Parte de los puntos por tick de cada bando, por mapa</translation>
    </message>
    <message>
        <source>Score from objectives and from kills, per side</source>
        <translation>Puntos por objetivos y por bajas, por bando</translation>
    </message>
    <message>
        <source>Camps, towers, keeps and castles each side holds</source>
        <translation>Campamentos, torres, fortalezas y castillos de cada bando</translation>
    </message>
    <message>
        <source>How long each side has held each objective</source>
        <translation>Cuánto tiempo ha mantenido cada bando cada objetivo</translation>
    </message>
</context>
<context>
    <name>velmora::CClaimsListPanel</name>
    <message>
        <source>Time</source>
        <translation>Tiempo</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Owner</source>
        <translation>Dueño</translation>
    </message>
    <message>
        <source>Objective</source>
        <translation>Objetivo</translation>
    </message>
    <message>
        <source>Tag</source>
        <translation>Siglas</translation>
    </message>
    <message>
        <source>Claimed by</source>
        <translation>Reclamado por</translation>
    </message>
</context>
<context>
    <name>velmora::CDashboardMenu</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ver</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>&amp;Herramientas</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;yuda</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>&amp;Map Window</source>
        <translation>Ventana del &amp;mapa</translation>
    </message>
    <message>
        <source>&amp;Siege Refresh Timer</source>
        <translation>Temporizador de &amp;asedio</translation>
    </message>
    <message>
        <source>&amp;Rankings</source>
        <translation>&amp;Clasificaciones</translation>
    </message>
    <message>
        <source>&amp;Tracking On/Off</source>
        <translation>&amp;Seguimiento sí/no</translation>
    </message>
    <message>
        <source>&amp;Options ...</source>
        <translation>&amp;Opciones ...</translation>
    </message>
    <message>
        <source>&amp;About Velmora ...</source>
        <translation>&amp;Acerca de Velmora ...</translation>
    </message>
</context>
<context>
    <name>velmora::CHomeChooserDlg</name>
    <message>
        <source>North America</source>
        <translation>Norteamérica</translation>
    </message>
    <message>
        <source>Europe</source>
        <translation>Europa</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Otros</translation>
    </message>
    <message>
        <source>Choose your home</source>
        <translation>Elige tu mundo</translation>
    </message>
    <message>
        <source>Search a team or world</source>
        <translation>Buscar un equipo o un mundo</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>velmora::CKorvaneDlg</name>
    <message>
        <source>Damaged data files, shipped copies used: %1</source>
        <translation>Archivos de datos dañados, se usan las copias incluidas: %1</translation>
    </message>
    <message>
        <source>Cannot reach %1; trying again every %2 s</source>
        <translation>No se puede conectar con %1; nuevo intento cada %2 s</translation>
    </message>
    <message>
        <source>The answer from %1 broke off; trying again every %2 s</source>
        <translation>La respuesta de %1 se interrumpió; nuevo intento cada %2 s</translation>
    </message>
    <message>
        <source>The service answered %1; trying again every %2 s</source>
        <translation>El servicio respondió %1; nuevo intento cada %2 s</translation>
    </message>
    <message>
        <source>The answer from %1 was no match list; trying again every %2 s</source>
        <translation>La respuesta de %1 no era una lista de partidos; nuevo intento cada %2 s</translation>
    </message>
    <message>
        <source>The service asks for fewer requests (429); trying again in %1 s</source>
        <translation>El servicio pide menos solicitudes (429); nuevo intento en %1 s</translation>
    </message>
    <message>
        <source>The match list is incomplete; trying again every %1 s</source>
        <translation>La lista de partidos está incompleta; nuevo intento cada %1 s</translation>
    </message>
    <message>
        <source>Every objective: when it changed hands, its owner and its guild; click a row</source>
        <translation>Todos los objetivos: cuándo cambiaron de manos, su dueño y su clan; haz clic en una fila</translation>
    </message>
    <message>
        <source>The latest captures and claims with their protection time</source>
        <translation>Las últimas capturas y reclamaciones con su tiempo de protección</translation>
    </message>
    <message>
        <source>Emblem of the guild that claimed last</source>
        <translation>Emblema del último clan que reclamó</translation>
    </message>
    <message>
        <source>The map of the zoom position; the map button opens it large</source>
        <translation>El mapa de la posición de zoom; el botón del mapa lo abre en grande</translation>
    </message>
    <message>
        <source>%1; retrying in %2 s</source>
        <translation>%1; nuevo intento en %2 s</translation>
    </message>
    <message>
        <source>Waiting for the new matchup</source>
        <translation>Esperando el nuevo enfrentamiento</translation>
    </message>
    <message>
        <source>Updated %1 s ago</source>
        <translation>Actualizado hace %1 s</translation>
    </message>
    <message>
        <source>Cannot reach %1</source>
        <translation>No se puede contactar con %1</translation>
    </message>
    <message>
        <source>The answer from %1 broke off</source>
        <translation>La respuesta de %1 se interrumpió</translation>
    </message>
    <message>
        <source>%1 answered %2</source>
        <translation>%1 respondió %2</translation>
    </message>
    <message>
        <source>The answer from %1 was no match list</source>
        <translation>La respuesta de %1 no era una lista de partidas</translation>
    </message>
    <message>
        <source>%1 asks for fewer requests (429)</source>
        <translation>%1 pide menos peticiones (429)</translation>
    </message>
    <message>
        <source>The match list from %1 is incomplete</source>
        <translation>La lista de partidas de %1 está incompleta</translation>
    </message>
    <message>
        <source>The answer from %1 was no match</source>
        <translation>La respuesta de %1 no era una partida</translation>
    </message>
</context>
<context>
    <name>velmora::CLastClaimPanel</name>
    <message>
        <source>Guild Name</source>
        <translation>Nombre del clan</translation>
    </message>
    <message>
        <source>Guild Tag</source>
        <translation>Siglas del clan</translation>
    </message>
    <message>
        <source>Guild last claimed objective</source>
        <translation>Último objetivo reclamado por el clan</translation>
    </message>
</context>
<context>
    <name>velmora::CObjectiveListPanel</name>
    <message>
        <source>Captures of the objective since tracking started</source>
        <translation>Capturas del objetivo desde el inicio del seguimiento</translation>
    </message>
    <message>
        <source>The map the objective is on</source>
        <translation>El mapa en el que está el objetivo</translation>
    </message>
</context>
<context>
    <name>velmora::COptionsDlg</name>
    <message>
        <source>Desktop Notifications</source>
        <translation>Notificaciones del escritorio</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opciones</translation>
    </message>
    <message>
        <source>Directories</source>
        <translation>Carpetas</translation>
    </message>
    <message>
        <source>Guild Emblems</source>
        <translation>Emblemas de clan</translation>
    </message>
    <message>
        <source>Guild Data</source>
        <translation>Datos de clanes</translation>
    </message>
    <message>
        <source>Match Logs</source>
        <translation>Registros de partidos</translation>
    </message>
    <message>
        <source>Home Server</source>
        <translation>Servidor de origen</translation>
    </message>
    <message>
        <source>Time Interval</source>
        <translation>Intervalo de consulta</translation>
    </message>
    <message>
        <source>Notification Duration</source>
        <translation>Duración de notificación</translation>
    </message>
    <message>
        <source>Current service (v2)</source>
        <translation>Servicio actual (v2)</translation>
    </message>
    <message>
        <source>Original service (v1)</source>
        <translation>Servicio original (v1)</translation>
    </message>
    <message>
        <source>Web Service</source>
        <translation>Servicio web</translation>
    </message>
    <message>
        <source>Log Match</source>
        <translation>Registrar partido</translation>
    </message>
    <message>
        <source>Use G13/G19</source>
        <translation>Usar G13/G19</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>Notificaciones</translation>
    </message>
    <message>
        <source>Display Emblems</source>
        <translation>Mostrar emblemas</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>Buscar actualizaciones</translation>
    </message>
    <message>
        <source>Notification for Ruins</source>
        <translation>Notificar ruinas</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Sonido</translation>
    </message>
    <message>
        <source>Sound Off</source>
        <translation>Sin sonido</translation>
    </message>
    <message>
        <source>Sound ON Home</source>
        <translation>Sonido: bando propio</translation>
    </message>
    <message>
        <source>Sound ON All</source>
        <translation>Sonido: todos</translation>
    </message>
    <message>
        <source>Map &amp;&amp; List Language</source>
        <translation>Idioma de mapa &amp;&amp; listas</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>velmora::CRankingDlg</name>
    <message>
        <source>WvW Rankings</source>
        <translation>Clasificaciones McM</translation>
    </message>
    <message>
        <source>North America</source>
        <translation>Norteamérica</translation>
    </message>
    <message>
        <source>Europe</source>
        <translation>Europa</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Rankings currently unavailable !</source>
        <translation>¡Clasificaciones no disponibles ahora !</translation>
    </message>
    <message>
        <source>Rankings Status</source>
        <translation>Estado de las clasificaciones</translation>
    </message>
</context>
<context>
    <name>velmora::CRankingListCtrl</name>
    <message>
        <source>World</source>
        <translation>Mundo</translation>
    </message>
    <message>
        <source># Old</source>
        <translation># Ant.</translation>
    </message>
    <message>
        <source># New</source>
        <translation># Nuevo</translation>
    </message>
    <message>
        <source>Trend</source>
        <translation>Tendencia</translation>
    </message>
    <message>
        <source>Old Rating</source>
        <translation>Valoración ant.</translation>
    </message>
    <message>
        <source>New Rating</source>
        <translation>Valoración nueva</translation>
    </message>
    <message>
        <source>Evolution</source>
        <translation>Evolución</translation>
    </message>
    <message>
        <source>Team</source>
        <translation>Equipo</translation>
    </message>
    <message>
        <source>Tier</source>
        <translation>Nivel</translation>
    </message>
    <message>
        <source>Place</source>
        <translation>Puesto</translation>
    </message>
    <message>
        <source>Victory Points</source>
        <translation>Puntos de victoria</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Puntos</translation>
    </message>
    <message>
        <source>Kills</source>
        <translation>Bajas</translation>
    </message>
    <message>
        <source>Deaths</source>
        <translation>Muertes</translation>
    </message>
</context>
<context>
    <name>velmora::CScoreFieldsPanel</name>
    <message>
        <source>Count Down</source>
        <translation>Cuenta atrás</translation>
    </message>
    <message>
        <source>Tracking Time</source>
        <translation>Seguimiento</translation>
    </message>
    <message>
        <source>Start/Stop Live Updates</source>
        <translation>Iniciar/detener la actualización en directo</translation>
    </message>
    <message>
        <source>Response time of the service&apos;s last answer</source>
        <translation>Tiempo de la última respuesta del servicio</translation>
    </message>
    <message>
        <source>Green side&apos;s total score</source>
        <translation>Puntuación total del bando verde</translation>
    </message>
    <message>
        <source>Blue side&apos;s total score</source>
        <translation>Puntuación total del bando azul</translation>
    </message>
    <message>
        <source>Red side&apos;s total score</source>
        <translation>Puntuación total del bando rojo</translation>
    </message>
    <message>
        <source>Green side&apos;s points per tick</source>
        <translation>Puntos por tick del bando verde</translation>
    </message>
    <message>
        <source>Blue side&apos;s points per tick</source>
        <translation>Puntos por tick del bando azul</translation>
    </message>
    <message>
        <source>Red side&apos;s points per tick</source>
        <translation>Puntos por tick del bando rojo</translation>
    </message>
    <message>
        <source>Match counter until the next reset</source>
        <translation>Cuenta del partido hasta el próximo reinicio</translation>
    </message>
    <message>
        <source>Time until Match End</source>
        <translation>Tiempo hasta el final del partido</translation>
    </message>
    <message>
        <source>Tracking Time Counter</source>
        <translation>Contador del tiempo de seguimiento</translation>
    </message>
    <message>
        <source>Tracking clock</source>
        <translation>Reloj de seguimiento</translation>
    </message>
    <message>
        <source>Time until the next score tick</source>
        <translation>Tiempo hasta el próximo tick de puntos</translation>
    </message>
    <message>
        <source>Score tick clock</source>
        <translation>Reloj del tick de puntos</translation>
    </message>
    <message>
        <source>Bloodlust on the Green Borderland</source>
        <translation>Sed de sangre en las Tierras fronterizas verdes</translation>
    </message>
    <message>
        <source>Bloodlust on the Blue Borderland</source>
        <translation>Sed de sangre en las Tierras fronterizas azules</translation>
    </message>
    <message>
        <source>Bloodlust on the Red Borderland</source>
        <translation>Sed de sangre en las Tierras fronterizas rojas</translation>
    </message>
    <message>
        <source>A newer version of Velmora is available: click to open its page</source>
        <translation>Hay una versión más reciente de Velmora: haz clic para abrir su página</translation>
    </message>
    <message>
        <source>New Update Available !!!</source>
        <translation>¡Actualización disponible !!!</translation>
    </message>
    <message>
        <source>Service status: how the last request to the service went</source>
        <translation>Estado del servicio: cómo fue la última solicitud al servicio</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>velmora::CSelectionBar</name>
    <message>
        <source>Green</source>
        <translation>Verde</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Azul</translation>
    </message>
    <message>
        <source>Red </source>
        <translation>Rojo </translation>
    </message>
    <message>
        <source>Select Server</source>
        <translation>Elegir servidor</translation>
    </message>
    <message>
        <source>Green Home</source>
        <translation>Bando propio: verde</translation>
    </message>
    <message>
        <source>Blue Home</source>
        <translation>Bando propio: azul</translation>
    </message>
    <message>
        <source>Red Home</source>
        <translation>Bando propio: rojo</translation>
    </message>
    <message>
        <source>Home Server (the match is selected automatically)</source>
        <translation>Servidor de origen (el partido se elige automáticamente)</translation>
    </message>
    <message>
        <source>The green side&apos;s worlds</source>
        <translation>Los mundos del bando verde</translation>
    </message>
    <message>
        <source>The blue side&apos;s worlds</source>
        <translation>Los mundos del bando azul</translation>
    </message>
    <message>
        <source>The red side&apos;s worlds</source>
        <translation>Los mundos del bando rojo</translation>
    </message>
    <message>
        <source>Select Match</source>
        <translation>Elegir partido</translation>
    </message>
    <message>
        <source>Active Match</source>
        <translation>Partido activo</translation>
    </message>
</context>
<context>
    <name>velmora::CServiceHostsBox</name>
    <message>
        <source>Service Hosts</source>
        <translation>Direcciones de los servicios</translation>
    </message>
    <message>
        <source>Web Service</source>
        <translation>Servicio web</translation>
    </message>
    <message>
        <source>Ratings</source>
        <translation>Clasificaciones</translation>
    </message>
    <message>
        <source>Updates</source>
        <translation>Actualizaciones</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Predeterminado</translation>
    </message>
</context>
<context>
    <name>velmora::CSiegeListCtrl</name>
    <message>
        <source>Time Left</source>
        <translation>Restante</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Ubicación</translation>
    </message>
</context>
<context>
    <name>velmora::CSiegeResetDlg</name>
    <message>
        <source>Arrow Cart</source>
        <translation>Carro de flechas</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sí</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Add Siege Timer</source>
        <translation>Añadir temporizador de asedio</translation>
    </message>
    <message>
        <source>Remove Siege Timer</source>
        <translation>Quitar temporizador de asedio</translation>
    </message>
    <message>
        <source>Refresh Siege Timer</source>
        <translation>Renovar temporizador de asedio</translation>
    </message>
    <message>
        <source>Current Location</source>
        <translation>Ubicación actual</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Siege Refresh Timer</source>
        <translation>Temporizador de asedio</translation>
    </message>
    <message>
        <source>Select Location</source>
        <translation>Elegir ubicación</translation>
    </message>
    <message>
        <source>Reset !</source>
        <translation>¡Nuevo !</translation>
    </message>
    <message>
        <source>Remove this Siege Timer ?</source>
        <translation>¿Quitar este temporizador de asedio ?</translation>
    </message>
</context>
<context>
    <name>velmora::CSplashWnd</name>
    <message>
        <source>Starting application...</source>
        <translation>Iniciando la aplicación...</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Versión %1</translation>
    </message>
</context>
<context>
    <name>velmora::CVirtualDisplayWnd</name>
    <message>
        <source>Velmora Keyboard Display</source>
        <translation>Pantalla de teclado de Velmora</translation>
    </message>
    <message>
        <source>Events; again: next map</source>
        <translation>Eventos; otra vez: mapa siguiente</translation>
    </message>
    <message>
        <source>Points per tick; again: next map</source>
        <translation>Puntos por tick; otra vez: mapa siguiente</translation>
    </message>
    <message>
        <source>Owned objectives</source>
        <translation>Objetivos en posesión</translation>
    </message>
    <message>
        <source>Logo; again: next map type</source>
        <translation>Logo; otra vez: tipo de mapa siguiente</translation>
    </message>
    <message>
        <source>Previous page</source>
        <translation>Página anterior</translation>
    </message>
    <message>
        <source>Next page</source>
        <translation>Página siguiente</translation>
    </message>
    <message>
        <source>Next map</source>
        <translation>Mapa siguiente</translation>
    </message>
    <message>
        <source>Previous map</source>
        <translation>Mapa anterior</translation>
    </message>
    <message>
        <source>Next map type</source>
        <translation>Tipo de mapa siguiente</translation>
    </message>
</context>
<context>
    <name>velmora::CWvWMapDlg</name>
    <message>
        <source>Velmora Map</source>
        <translation>Mapa de Velmora</translation>
    </message>
</context>
</TS>
