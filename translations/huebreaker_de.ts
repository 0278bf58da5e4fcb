<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>game</name>
    <message>
        <source>On</source>
        <translation>Ein</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Aus</translation>
    </message>
    <message numerus="yes">
        <source>%n hours</source>
        <translation>
            <numerusform>%n Stunde</numerusform>
            <numerusform>%n Stunden</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minutes</source>
        <translation>
            <numerusform>%n Minute</numerusform>
            <numerusform>%n Minuten</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n seconds</source>
        <translation>
            <numerusform>%n Sekunde</numerusform>
            <numerusform>%n Sekunden</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, %2, %3</source>
        <translation>%1, %2, %3</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>Not Set</source>
        <translation>Nicht gesetzt</translation>
    </message>
    <message>
        <source>No Time</source>
        <translation>Keine Zeit</translation>
    </message>
    <message>
        <source>Test Mode</source>
        <translation>Testmodus</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Unbekannt</translation>
    </message>
    <message>
        <source>The &apos;Preview&apos; Aid is On</source>
        <translation>Die Hilfe „Vorschau“ ist ein</translation>
    </message>
    <message>
        <source>The &apos;Preview&apos; Aid is Off</source>
        <translation>Die Hilfe „Vorschau“ ist aus</translation>
    </message>
    <message>
        <source>The &apos;Disable Colour Repetition&apos; Aid is Off</source>
        <translation>Die Hilfe „Keine Farbwiederholung“ ist aus</translation>
    </message>
    <message>
        <source>The &apos;Disable Colour Repetition&apos; Aid is On</source>
        <translation>Die Hilfe „Keine Farbwiederholung“ ist ein</translation>
    </message>
    <message>
        <source>Four Markers, Six Colours</source>
        <translation>Vier Stecker, sechs Farben</translation>
    </message>
    <message>
        <source>Four Markers, Eight Colours</source>
        <translation>Vier Stecker, acht Farben</translation>
    </message>
    <message>
        <source>Six Markers, Six Colours</source>
        <translation>Sechs Stecker, sechs Farben</translation>
    </message>
    <message>
        <source>Six Markers, Eight Colours</source>
        <translation>Sechs Stecker, acht Farben</translation>
    </message>
    <message>
        <source>Two or more COLOURS are the same! All colours must be different to use this feature.</source>
        <translation>Zwei oder mehr FARBEN sind gleich! Für diese Funktion müssen alle Farben verschieden sein.</translation>
    </message>
    <message>
        <source>Colours Error</source>
        <translation>Farbfehler</translation>
    </message>
    <message>
        <source>You have selected a RESERVED colour! Reserved colours include the Huebreaker Form background colour, and dark grey. If you wish to use the former, please change the form background colour first. The latter can not be used at any time.</source>
        <translation>Sie haben eine RESERVIERTE Farbe gewählt! Reserviert sind die Hintergrundfarbe des Huebreaker-Fensters und Dunkelgrau. Um die erste zu verwenden, ändern Sie zuerst die Hintergrundfarbe des Fensters. Die zweite kann nie verwendet werden.</translation>
    </message>
    <message>
        <source>Reserved Colour(s) Error</source>
        <translation>Fehler: reservierte Farbe(n)</translation>
    </message>
    <message>
        <source>All colours MUST be named.</source>
        <translation>Alle Farben MÜSSEN einen Namen haben.</translation>
    </message>
    <message>
        <source>Colour Naming Error</source>
        <translation>Fehler bei Farbnamen</translation>
    </message>
    <message>
        <source>Two or more colour NAMES are the same! All colour names must be different to use this feature.</source>
        <translation>Zwei oder mehr Farb-NAMEN sind gleich! Für diese Funktion müssen alle Farbnamen verschieden sein.</translation>
    </message>
    <message>
        <source>Your colours can not be put in play during a game. Please finish or quit the current game first, then press Ok again.</source>
        <translation>Ihre Farben können nicht während einer Partie ins Spiel kommen. Beenden oder verlassen Sie zuerst die laufende Partie und drücken Sie dann erneut OK.</translation>
    </message>
    <message>
        <source>Game in Progress</source>
        <translation>Partie läuft</translation>
    </message>
    <message numerus="yes">
        <source>%n rows</source>
        <translation>
            <numerusform>%n Reihe</numerusform>
            <numerusform>%n Reihen</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 und %2</translation>
    </message>
    <message>
        <source>You found the code in %1.</source>
        <translation>Sie haben den Code in %1 gefunden.</translation>
    </message>
    <message>
        <source>You did not find the code in ten rows.</source>
        <translation>Sie haben den Code in zehn Reihen nicht gefunden.</translation>
    </message>
    <message>
        <source>You quit after %1.</source>
        <translation>Sie haben nach %1 aufgegeben.</translation>
    </message>
    <message>
        <source>Row %1 is missing from the history.</source>
        <translation>Reihe %1 fehlt im Verlauf.</translation>
    </message>
    <message>
        <source>Rows %1 are missing from the history.</source>
        <translation>Die Reihen %1 fehlen im Verlauf.</translation>
    </message>
    <message>
        <source>Row %1 could not have been the code.</source>
        <translation>Reihe %1 konnte nicht der Code sein.</translation>
    </message>
    <message>
        <source>Rows %1 could not have been the code.</source>
        <translation>Die Reihen %1 konnten nicht der Code sein.</translation>
    </message>
    <message>
        <source>Every row could have been the code.</source>
        <translation>Jede Reihe hätte der Code sein können.</translation>
    </message>
    <message>
        <source>Every other row could have been the code.</source>
        <translation>Jede andere Reihe hätte der Code sein können.</translation>
    </message>
    <message>
        <source>The solver finds this code in %1.</source>
        <translation>Der Löser findet diesen Code in %1.</translation>
    </message>
    <message>
        <source>The game history cannot be written:
%1

You can play on; the games of this run are not recorded.</source>
        <translation>Der Spielverlauf kann nicht geschrieben werden:
%1

Sie können weiterspielen; die Partien dieses Laufs werden nicht aufgezeichnet.</translation>
    </message>
    <message>
        <source>The game history was damaged. It has been kept as
%1
and a new history has been started.</source>
        <translation>Der Spielverlauf war beschädigt. Er wurde aufbewahrt als
%1
und ein neuer Verlauf wurde begonnen.</translation>
    </message>
    <message>
        <source>The game history was written by a newer version of Huebreaker:
%1

It is shown, but the games of this run are not recorded.</source>
        <translation>Der Spielverlauf wurde von einer neueren Version von Huebreaker geschrieben:
%1

Er wird angezeigt, aber die Partien dieses Laufs werden nicht aufgezeichnet.</translation>
    </message>
    <message>
        <source>History Error</source>
        <translation>Fehler im Spielverlauf</translation>
    </message>
    <message>
        <source>System Default</source>
        <translation>Systemstandard</translation>
    </message>
    <message>
        <source>The new language is used from the next start of Huebreaker.</source>
        <translation>Die neue Sprache gilt ab dem nächsten Start von Huebreaker.</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>Four Markers</source>
        <translation>Vier Stecker</translation>
    </message>
    <message>
        <source>Six Markers</source>
        <translation>Sechs Stecker</translation>
    </message>
    <message>
        <source>Six Colours</source>
        <translation>Sechs Farben</translation>
    </message>
    <message>
        <source>Eight Colours</source>
        <translation>Acht Farben</translation>
    </message>
    <message>
        <source>[Type your name here] </source>
        <translation>[Namen hier eingeben] </translation>
    </message>
    <message>
        <source>Colour conflict</source>
        <translation>Farbkonflikt</translation>
    </message>
    <message>
        <source>The colour you have selected is already in use as a marker colour. To use this colour, first remove it as a marker colour.</source>
        <translation>Die gewählte Farbe wird bereits als Steckerfarbe verwendet. Um diese Farbe zu verwenden, entfernen Sie sie zuerst als Steckerfarbe.</translation>
    </message>
    <message>
        <source>The colour you have selected is already in use as a marker colour. Please choose again.</source>
        <translation>Die gewählte Farbe wird bereits als Steckerfarbe verwendet. Bitte wählen Sie erneut.</translation>
    </message>
    <message>
        <source>Enable this game aid?</source>
        <translation>Diese Spielhilfe einschalten?</translation>
    </message>
    <message>
        <source>Enabling this game aid significantly reduces the number of permutations available to Huebreaker in creating a hidden code! Do you really want to use this cheat?</source>
        <translation>Diese Spielhilfe verringert deutlich die Zahl der Kombinationen, aus denen Huebreaker den verborgenen Code bildet! Wollen Sie wirklich so mogeln?</translation>
    </message>
    <message>
        <source>Enabling this game aid significantly reduces the effort required to break the hidden code, assuming the number of guesses you make is not important. Do you really want to use this cheat?</source>
        <translation>Diese Spielhilfe verringert deutlich die Mühe, den verborgenen Code zu knacken, sofern die Zahl Ihrer Versuche keine Rolle spielt. Wollen Sie wirklich so mogeln?</translation>
    </message>
    <message>
        <source>The help document could not be opened: no viewer for it could be started. You can open it in your web browser:

%1</source>
        <translation>Die Hilfe konnte nicht geöffnet werden: Kein Programm dafür ließ sich starten. Sie können sie in Ihrem Webbrowser öffnen:

%1</translation>
    </message>
    <message>
        <source>The help document could not be found. It is installed with Huebreaker as help.html.</source>
        <translation>Die Hilfe wurde nicht gefunden. Sie wird mit Huebreaker als help.html installiert.</translation>
    </message>
    <message>
        <source>Huebreaker looked for it in:</source>
        <translation>Huebreaker hat hier gesucht:</translation>
    </message>
    <message>
        <source>Huebreaker Help</source>
        <translation>Huebreaker-Hilfe</translation>
    </message>
    <message>
        <source>A Registry Write Error has occurred. Some settings may not have been saved.</source>
        <translation>Beim Schreiben der Einstellungen ist ein Fehler aufgetreten. Einige Einstellungen wurden vielleicht nicht gespeichert.</translation>
    </message>
    <message>
        <source>Registry Write Error</source>
        <translation>Schreibfehler der Einstellungen</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>Wird geladen...</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fertig</translation>
    </message>
    <message>
        <source>Creating Configuration Set...</source>
        <translation>Konfiguration wird erstellt...</translation>
    </message>
    <message>
        <source>Loading Configuration Set...</source>
        <translation>Konfiguration wird geladen...</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>leer</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>unbekannt</translation>
    </message>
    <message>
        <source>Row %1, position %2: %3</source>
        <translation>Reihe %1, Position %2: %3</translation>
    </message>
    <message>
        <source>Code position %1: %2</source>
        <translation>Codeposition %1: %2</translation>
    </message>
    <message>
        <source>hidden</source>
        <translation>verborgen</translation>
    </message>
    <message>
        <source>Row %1 marks: none yet</source>
        <translation>Reihe %1, Wertung: noch keine</translation>
    </message>
    <message>
        <source>Row %1 marks: %2 black, %3 white</source>
        <translation>Reihe %1, Wertung: %2 schwarz, %3 weiß</translation>
    </message>
    <message>
        <source>Game time %1</source>
        <translation>Spielzeit %1</translation>
    </message>
    <message>
        <source>The game history cannot be written just now:
%1

You can play on; your games are kept and written to it as soon as it can take them.</source>
        <translation>Der Spielverlauf kann gerade nicht geschrieben werden:
%1

Sie können weiterspielen; Ihre Partien werden aufbewahrt und geschrieben, sobald er sie aufnehmen kann.</translation>
    </message>
    <message>
        <source>The game history is in use by another program:
%1

You can play on; your games are kept and written to it as soon as it can take them.</source>
        <translation>Der Spielverlauf wird von einem anderen Programm benutzt:
%1

Sie können weiterspielen; Ihre Partien werden aufbewahrt und geschrieben, sobald er sie aufnehmen kann.</translation>
    </message>
    <message>
        <source>The game history is in use by another program:
%1

You can play on; the games of this run are not recorded.</source>
        <translation>Der Spielverlauf wird von einem anderen Programm benutzt:
%1

Sie können weiterspielen; die Partien dieser Sitzung werden nicht aufgezeichnet.</translation>
    </message>
    <message>
        <source>A game could not be written to the game history, which no longer holds it:
%1

You can play on; the other games are recorded.</source>
        <translation>Eine Partie konnte nicht in den Spielverlauf geschrieben werden, der sie nicht mehr enthält:
%1

Sie können weiterspielen; die anderen Partien werden aufgezeichnet.</translation>
    </message>
    <message>
        <source>best possible</source>
        <translation>bestmöglich</translation>
    </message>
    <message>
        <source>good</source>
        <translation>gut</translation>
    </message>
    <message>
        <source>weak</source>
        <translation>schwach</translation>
    </message>
    <message>
        <source>wasted</source>
        <translation>verschenkt</translation>
    </message>
    <message>
        <source>Your rows gained %1 bits of the %2 needed; the solver would have needed %3.</source>
        <translation>Ihre Reihen gewannen %1 Bit der nötigen %2; der Löser hätte %3 gebraucht.</translation>
    </message>
    <message>
        <source>Your rows gained %1 bits of the %2 needed.</source>
        <translation>Ihre Reihen gewannen %1 Bit der nötigen %2.</translation>
    </message>
    <message>
        <source>You have been unable to break the code in ten attempts. Better luck next time!</source>
        <translation>Sie konnten den Code in zehn Versuchen nicht knacken. Mehr Glück beim nächsten Mal!</translation>
    </message>
    <message>
        <source>Task not completed</source>
        <translation>Aufgabe nicht erfüllt</translation>
    </message>
    <message>
        <source>[Test Mode]</source>
        <translation>[Testmodus]</translation>
    </message>
    <message>
        <source>Some of the settings could not be read, so the default settings are used for them.

The settings file as it was found is kept as
%1</source>
        <translation>Einige Einstellungen konnten nicht gelesen werden; für sie gelten die Voreinstellungen.

Die Einstellungsdatei, wie sie vorgefunden wurde, ist aufbewahrt als
%1</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Row %1: %2; %3 black, %4 white</source>
        <translation>Reihe %1: %2; %3 schwarz, %4 weiß</translation>
    </message>
    <message>
        <source>The code was %1</source>
        <translation>Der Code war %1</translation>
    </message>
    <message>
        <source>Position %1: %2</source>
        <translation>Position %1: %2</translation>
    </message>
    <message>
        <source>No game under way</source>
        <translation>Kein Spiel im Gang</translation>
    </message>
    <message>
        <source>Row %1 open: %2</source>
        <translation>Reihe %1 offen: %2</translation>
    </message>
    <message>
        <source>Check on offer</source>
        <translation>Prüfen möglich</translation>
    </message>
    <message>
        <source>Check not on offer</source>
        <translation>Prüfen noch nicht möglich</translation>
    </message>
</context>
<context>
    <name>hb::AboutForm</name>
    <message>
        <source>About Huebreaker</source>
        <translation>Über Huebreaker</translation>
    </message>
    <message>
        <source>For online updates, point your browser to:</source>
        <translation>Neue Versionen finden Sie im Web unter:</translation>
    </message>
    <message>
        <source>Or e-mail:</source>
        <translation>E-Mail:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Version </source>
        <translation>Version </translation>
    </message>
    <message>
        <source>Compiled: </source>
        <translation>Erstellt: </translation>
    </message>
</context>
<context>
    <name>hb::AnalysisForm</name>
    <message>
        <source>Row</source>
        <translation>Reihe</translation>
    </message>
    <message>
        <source>Guess</source>
        <translation>Versuch</translation>
    </message>
    <message>
        <source>Marks</source>
        <translation>Wertung</translation>
    </message>
    <message>
        <source>Before</source>
        <translation>Vorher</translation>
    </message>
    <message>
        <source>After</source>
        <translation>Nachher</translation>
    </message>
    <message>
        <source>Could Be the Code</source>
        <translation>Möglicher Code</translation>
    </message>
    <message>
        <source>Solver&apos;s Guess</source>
        <translation>Versuch des Lösers</translation>
    </message>
    <message>
        <source>It Leaves</source>
        <translation>Lässt übrig</translation>
    </message>
    <message>
        <source>, colours may repeat</source>
        <translation>, Farben dürfen sich wiederholen</translation>
    </message>
    <message>
        <source>, no colour repeated</source>
        <translation>, keine Farbe wiederholt</translation>
    </message>
    <message>
        <source>largest %1</source>
        <translation>höchstens %1</translation>
    </message>
    <message>
        <source>Game Analysis</source>
        <translation>Spielanalyse</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Zusammenfassung</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Schließen</translation>
    </message>
    <message>
        <source>Close this window.</source>
        <translation>Dieses Fenster schließen.</translation>
    </message>
    <message>
        <source>Game not found</source>
        <translation>Partie nicht gefunden</translation>
    </message>
    <message>
        <source>This game is not in the history.</source>
        <translation>Diese Partie ist nicht im Verlauf.</translation>
    </message>
    <message>
        <source> (test mode)</source>
        <translation> (Testmodus)</translation>
    </message>
    <message>
        <source>Code</source>
        <translation>Code</translation>
    </message>
    <message>
        <source>Row %1 guess</source>
        <translation>Versuch in Reihe %1</translation>
    </message>
    <message>
        <source>%1 black, %2 white</source>
        <translation>%1 schwarz, %2 weiß</translation>
    </message>
    <message>
        <source>Not in the history</source>
        <translation>Nicht im Verlauf</translation>
    </message>
    <message>
        <source>Analysing row 1 of %1...</source>
        <translation>Reihe 1 von %1 wird analysiert...</translation>
    </message>
    <message>
        <source>Playing the code with the solver...</source>
        <translation>Der Löser spielt den Code...</translation>
    </message>
    <message>
        <source>Analysing row %1 of %2...</source>
        <translation>Reihe %1 von %2 wird analysiert...</translation>
    </message>
    <message>
        <source>Not readable</source>
        <translation>Nicht lesbar</translation>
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
        <source>Row %1 solver&apos;s guess</source>
        <translation>Versuch des Lösers in Reihe %1</translation>
    </message>
    <message>
        <source>Code:</source>
        <translation>Code:</translation>
    </message>
    <message>
        <source>Row %1, codes possible before</source>
        <translation>Reihe %1, mögliche Codes vorher</translation>
    </message>
    <message>
        <source>Row %1, codes possible after</source>
        <translation>Reihe %1, mögliche Codes nachher</translation>
    </message>
    <message>
        <source>Row %1, could be the code</source>
        <translation>Reihe %1, könnte der Code sein</translation>
    </message>
    <message>
        <source>Row %1, what the solver&apos;s guess leaves</source>
        <translation>Reihe %1, was der Versuch des Lösers übrig lässt</translation>
    </message>
    <message>
        <source>%1 position %2: %3</source>
        <translation>%1, Position %2: %3</translation>
    </message>
    <message>
        <source>Bits (Solver&apos;s)</source>
        <translation>Bit (Löser)</translation>
    </message>
    <message>
        <source>Rows Left</source>
        <translation>Reihen übrig</translation>
    </message>
    <message>
        <source>Verdict</source>
        <translation>Urteil</translation>
    </message>
    <message>
        <source>Row %1, bits gained and the solver&apos;s</source>
        <translation>Reihe %1, gewonnene Bit und die des Lösers</translation>
    </message>
    <message>
        <source>Row %1, rows still needed</source>
        <translation>Reihe %1, noch nötige Reihen</translation>
    </message>
    <message>
        <source>Row %1, verdict</source>
        <translation>Reihe %1, Urteil</translation>
    </message>
    <message>
        <source>Play on from here</source>
        <translation>Von hier weiterspielen</translation>
    </message>
    <message>
        <source>Playing on from row %1...</source>
        <translation>Weiterspielen ab Reihe %1...</translation>
    </message>
    <message>
        <source>Row %1 solver&apos;s guess played on</source>
        <translation>Reihe %1, weitergespielter Versuch des Lösers</translation>
    </message>
    <message>
        <source>Row %1: %2 black, %3 white</source>
        <translation>Reihe %1: %2 schwarz, %3 weiß</translation>
    </message>
    <message>
        <source>The solver</source>
        <translation>Der Löser</translation>
    </message>
    <message>
        <source>Show below the selected row how the solver would play on from it.</source>
        <translation>Unter der gewählten Reihe zeigen, wie der Löser von ihr aus weiterspielen würde.</translation>
    </message>
    <message>
        <source>colour %1</source>
        <translation>Farbe %1</translation>
    </message>
    <message>
        <source>marks not readable</source>
        <translation>Markierungen nicht lesbar</translation>
    </message>
</context>
<context>
    <name>hb::BestTimesForm</name>
    <message>
        <source>Lit lamp</source>
        <translation>Leuchtende Lampe</translation>
    </message>
    <message>
        <source>Unlit lamp</source>
        <translation>Dunkle Lampe</translation>
    </message>
    <message>
        <source>Huebreaker Best Times</source>
        <translation>Huebreaker-Bestzeiten</translation>
    </message>
    <message>
        <source>Choose Game Type:</source>
        <translation>Spieltyp wählen:</translation>
    </message>
    <message>
        <source>[select]</source>
        <translation>[wählen]</translation>
    </message>
    <message>
        <source>Choose Game Type</source>
        <translation>Spieltyp wählen</translation>
    </message>
    <message>
        <source>Player Name</source>
        <translation>Spielername</translation>
    </message>
    <message>
        <source>Guesses</source>
        <translation>Versuche</translation>
    </message>
    <message>
        <source>Game Aids</source>
        <translation>Spielhilfen</translation>
    </message>
    <message>
        <source>Game Time</source>
        <translation>Spielzeit</translation>
    </message>
    <message>
        <source>Clear This Time</source>
        <translation>Zeit löschen</translation>
    </message>
    <message>
        <source>Click here to remove the current best time.</source>
        <translation>Hier klicken, um die angezeigte Bestzeit zu löschen.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Close this window.</source>
        <translation>Dieses Fenster schließen.</translation>
    </message>
</context>
<context>
    <name>hb::CommandLine</name>
    <message>
        <source>Try &apos;%1 --help&apos;.</source>
        <translation>Siehe &apos;%1 --help&apos;.</translation>
    </message>
    <message>
        <source>Huebreaker, a code-breaking game: find the hidden code of coloured markers in ten rows.
It needs a graphical session and takes no other arguments.</source>
        <translation>Huebreaker, ein Spiel zum Knacken von Codes: Finden Sie den verborgenen Code aus farbigen Steckern in zehn Reihen.
Es braucht eine grafische Sitzung und nimmt keine weiteren Argumente.</translation>
    </message>
    <message>
        <source>Shows this help and ends.</source>
        <translation>Zeigt diese Hilfe und endet.</translation>
    </message>
    <message>
        <source>Shows the program&apos;s version and ends.</source>
        <translation>Zeigt die Version des Programms und endet.</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Unerwartetes Argument &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>no display: Huebreaker needs a graphical session (DISPLAY or WAYLAND_DISPLAY)</source>
        <translation>keine Anzeige: Huebreaker braucht eine grafische Sitzung (DISPLAY oder WAYLAND_DISPLAY)</translation>
    </message>
</context>
<context>
    <name>hb::CustomColoursForm</name>
    <message>
        <source>Click here to change this Custom Colour.</source>
        <translation>Hier klicken, um diese eigene Farbe zu ändern.</translation>
    </message>
    <message>
        <source>Colour %1</source>
        <translation>Farbe %1</translation>
    </message>
    <message>
        <source>(click to change) &gt;</source>
        <translation>(Klick ändert) &gt;</translation>
    </message>
    <message>
        <source>Colour Name &gt;</source>
        <translation>Farbname &gt;</translation>
    </message>
    <message>
        <source>Select Custom Colours</source>
        <translation>Eigene Farben wählen</translation>
    </message>
    <message>
        <source>Note: Only the first six colours will be used in six-colour mode games.</source>
        <translation>Hinweis: Partien mit sechs Farben verwenden nur die ersten sechs Farben.</translation>
    </message>
    <message>
        <source>Enter the name you want displayed for your chosen colour here.</source>
        <translation>Geben Sie hier den Namen ein, der für die gewählte Farbe erscheinen soll.</translation>
    </message>
    <message>
        <source>Colour %1 name</source>
        <translation>Name der Farbe %1</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
    <message>
        <source>Close this window and ignore changes.</source>
        <translation>Dieses Fenster schließen und die Änderungen verwerfen.</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Close this window and save changes.</source>
        <translation>Dieses Fenster schließen und die Änderungen übernehmen.</translation>
    </message>
    <message>
        <source>Colour %1: %2</source>
        <translation>Farbe %1: %2</translation>
    </message>
</context>
<context>
    <name>hb::GameEndForm</name>
    <message>
        <source>Congratulations! You have won the game!</source>
        <translation>Glückwunsch! Sie haben gewonnen!</translation>
    </message>
    <message>
        <source>Game Statistics</source>
        <translation>Spielstatistik</translation>
    </message>
    <message>
        <source>Player Name:</source>
        <translation>Spielername:</translation>
    </message>
    <message>
        <source>Number of Guesses Taken:</source>
        <translation>Anzahl der Versuche:</translation>
    </message>
    <message>
        <source>Game Time:</source>
        <translation>Spielzeit:</translation>
    </message>
    <message>
        <source>Game Settings</source>
        <translation>Spieleinstellungen</translation>
    </message>
    <message>
        <source>Number of Markers:</source>
        <translation>Anzahl der Stecker:</translation>
    </message>
    <message>
        <source>Number of Colours:</source>
        <translation>Anzahl der Farben:</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Close this window.</source>
        <translation>Dieses Fenster schließen.</translation>
    </message>
    <message>
        <source>Code</source>
        <translation>Code</translation>
    </message>
    <message>
        <source>Player Name</source>
        <translation>Spielername</translation>
    </message>
    <message>
        <source>Number of Guesses Taken</source>
        <translation>Anzahl der Versuche</translation>
    </message>
    <message>
        <source>Game Time</source>
        <translation>Spielzeit</translation>
    </message>
    <message>
        <source>Number of Markers</source>
        <translation>Anzahl der Stecker</translation>
    </message>
    <message>
        <source>Number of Colours</source>
        <translation>Anzahl der Farben</translation>
    </message>
    <message>
        <source>Code position %1: %2</source>
        <translation>Codeposition %1: %2</translation>
    </message>
    <message>
        <source>unknown colour</source>
        <translation>unbekannte Farbe</translation>
    </message>
    <message>
        <source>Game not timed</source>
        <translation>Ohne Zeitmessung</translation>
    </message>
</context>
<context>
    <name>hb::GuessChartModule</name>
    <message>
        <source>The chart cannot be shown:</source>
        <translation>Das Diagramm kann nicht angezeigt werden:</translation>
    </message>
</context>
<context>
    <name>hb::HistoryListModel</name>
    <message>
        <source>Won</source>
        <translation>Gewonnen</translation>
    </message>
    <message>
        <source>Lost</source>
        <translation>Verloren</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Aufgegeben</translation>
    </message>
    <message>
        <source>Abandoned</source>
        <translation>Abgebrochen</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Game Type</source>
        <translation>Spieltyp</translation>
    </message>
    <message>
        <source>Outcome</source>
        <translation>Ausgang</translation>
    </message>
    <message>
        <source>Rows</source>
        <translation>Reihen</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Zeit</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Spieler</translation>
    </message>
</context>
<context>
    <name>hb::MainForm</name>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Spiel</translation>
    </message>
    <message>
        <source>&amp;Start Game</source>
        <translation>Spiel &amp;starten</translation>
    </message>
    <message>
        <source>&amp;Quit Game</source>
        <translation>Spiel &amp;aufgeben</translation>
    </message>
    <message>
        <source>&amp;New Game Type / Player...</source>
        <translation>&amp;Neuer Spieltyp / Spieler...</translation>
    </message>
    <message>
        <source>&amp;Best Times...</source>
        <translation>&amp;Bestzeiten...</translation>
    </message>
    <message>
        <source>S&amp;tatistics...</source>
        <translation>S&amp;tatistik...</translation>
    </message>
    <message>
        <source>&amp;Analyse Last Game...</source>
        <translation>Letzte Partie ana&amp;lysieren...</translation>
    </message>
    <message>
        <source>E&amp;xit Huebreaker</source>
        <translation>Huebreaker b&amp;eenden</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Optionen</translation>
    </message>
    <message>
        <source>Game &amp;Colours</source>
        <translation>&amp;Spielfarben</translation>
    </message>
    <message>
        <source>Use &amp;Defaults</source>
        <translation>&amp;Standardfarben</translation>
    </message>
    <message>
        <source>&amp;Select Your Own...</source>
        <translation>&amp;Eigene wählen...</translation>
    </message>
    <message>
        <source>&amp;Form Colours</source>
        <translation>&amp;Fensterfarben</translation>
    </message>
    <message>
        <source>&amp;Game Board</source>
        <translation>&amp;Spielbrett</translation>
    </message>
    <message>
        <source>&amp;Cream (Default)</source>
        <translation>&amp;Creme (Standard)</translation>
    </message>
    <message>
        <source>&amp;Other...</source>
        <translation>&amp;Andere...</translation>
    </message>
    <message>
        <source>&amp;Background</source>
        <translation>&amp;Hintergrund</translation>
    </message>
    <message>
        <source>&amp;Huebreaker Green (Default)</source>
        <translation>&amp;Huebreaker-Grün (Standard)</translation>
    </message>
    <message>
        <source>&amp;Game Aids</source>
        <translation>Spiel&amp;hilfen</translation>
    </message>
    <message>
        <source>Colour &amp;Preview</source>
        <translation>&amp;Farbvorschau</translation>
    </message>
    <message>
        <source>Disable Colour &amp;Repetition Within the Code</source>
        <translation>&amp;Keine Farbwiederholung im Code</translation>
    </message>
    <message>
        <source>&amp;Miscellaneous Options</source>
        <translation>&amp;Weitere Optionen</translation>
    </message>
    <message>
        <source>In-Game &amp;Popup Menu (on Right-Click)</source>
        <translation>&amp;Kontextmenü im Spiel (Rechtsklick)</translation>
    </message>
    <message>
        <source>&amp;Timed Game</source>
        <translation>&amp;Zeitmessung</translation>
    </message>
    <message>
        <source>S&amp;how Splash Screen at Startup</source>
        <translation>Start&amp;bild beim Start zeigen</translation>
    </message>
    <message>
        <source>Save &amp;Settings on Exit</source>
        <translation>Einstellungen beim Beenden &amp;speichern</translation>
    </message>
    <message>
        <source>Colour &amp;Symbols</source>
        <translation>Farbs&amp;ymbole</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation>Sp&amp;rache</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;Help...</source>
        <translation>&amp;Hilfe...</translation>
    </message>
    <message>
        <source>&amp;About Huebreaker 2.0...</source>
        <translation>Ü&amp;ber Huebreaker 2.0...</translation>
    </message>
    <message>
        <source>Copy this colour to &amp;all boxes</source>
        <translation>Diese Farbe in &amp;alle Felder kopieren</translation>
    </message>
    <message>
        <source>Copy the &amp;last guess to this row</source>
        <translation>&amp;Letzten Versuch in diese Reihe kopieren</translation>
    </message>
    <message>
        <source>Generate a &amp;random guess</source>
        <translation>&amp;Zufälligen Versuch erzeugen</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>Spielbrett</translation>
    </message>
    <message>
        <source>Marks</source>
        <translation>Wertungen</translation>
    </message>
    <message>
        <source>Game Time:</source>
        <translation>Spielzeit:</translation>
    </message>
    <message>
        <source>Check</source>
        <translation>Prüfen</translation>
    </message>
    <message>
        <source>Click here to have your guess checked against the hidden code.</source>
        <translation>Klicken Sie hier, um Ihren Versuch mit dem verborgenen Code vergleichen zu lassen.</translation>
    </message>
    <message>
        <source>Colours</source>
        <translation>Farben</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>&amp;High Contrast</source>
        <translation>Hoher &amp;Kontrast</translation>
    </message>
</context>
<context>
    <name>hb::NewGameForm</name>
    <message>
        <source>Enter your name:</source>
        <translation>Geben Sie Ihren Namen ein:</translation>
    </message>
    <message>
        <source>Type your name here.</source>
        <translation>Geben Sie hier Ihren Namen ein.</translation>
    </message>
    <message>
        <source>Game size (markers per row):</source>
        <translation>Spielgröße (Stecker pro Reihe):</translation>
    </message>
    <message>
        <source>[select]</source>
        <translation>[wählen]</translation>
    </message>
    <message>
        <source>Select the game size in markers per row. The default is 4.</source>
        <translation>Wählen Sie die Spielgröße in Steckern pro Reihe. Voreingestellt ist 4.</translation>
    </message>
    <message>
        <source>Number of available colours:</source>
        <translation>Anzahl verfügbarer Farben:</translation>
    </message>
    <message>
        <source>Select the number of colours you wish to be available (but not necessarily included) in the hidden code. The default is 6.</source>
        <translation>Wählen Sie, wie viele Farben im verborgenen Code vorkommen dürfen (aber nicht müssen). Voreingestellt ist 6.</translation>
    </message>
    <message>
        <source>Permutations = </source>
        <translation>Kombinationen = </translation>
    </message>
    <message>
        <source>The number of possible combinations of the hidden code.</source>
        <translation>Die Zahl der möglichen Kombinationen des verborgenen Codes.</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Spielen</translation>
    </message>
    <message>
        <source>Play Huebreaker!</source>
        <translation>Huebreaker spielen!</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Exit Huebreaker</source>
        <translation>Huebreaker beenden</translation>
    </message>
</context>
<context>
    <name>hb::SplashForm</name>
    <message>
        <source>For Windows 9x</source>
        <translation>Für Windows 9x</translation>
    </message>
    <message>
        <source>Compiled: </source>
        <translation>Erstellt: </translation>
    </message>
    <message>
        <source>Release </source>
        <translation>Ausgabe </translation>
    </message>
</context>
<context>
    <name>hb::StatisticsForm</name>
    <message>
        <source>Played</source>
        <translation>Gespielt</translation>
    </message>
    <message>
        <source>Won</source>
        <translation>Gewonnen</translation>
    </message>
    <message>
        <source>Win %</source>
        <translation>Gewonnen in %</translation>
    </message>
    <message>
        <source>Current Streak</source>
        <translation>Laufende Serie</translation>
    </message>
    <message>
        <source>Best Streak</source>
        <translation>Beste Serie</translation>
    </message>
    <message>
        <source>Average Guesses</source>
        <translation>Versuche im Schnitt</translation>
    </message>
    <message>
        <source>Average Time</source>
        <translation>Zeit im Schnitt</translation>
    </message>
    <message>
        <source>Export Games</source>
        <translation>Partien exportieren</translation>
    </message>
    <message>
        <source>CSV files (*.csv);;All files (*)</source>
        <translation>CSV-Dateien (*.csv);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistik</translation>
    </message>
    <message>
        <source>Choose Game Type:</source>
        <translation>Spieltyp wählen:</translation>
    </message>
    <message>
        <source>All Game Types</source>
        <translation>Alle Spieltypen</translation>
    </message>
    <message>
        <source>Choose Player:</source>
        <translation>Spieler wählen:</translation>
    </message>
    <message>
        <source>Rows of won games, and games lost</source>
        <translation>Reihen gewonnener Partien und verlorene Partien</translation>
    </message>
    <message>
        <source>Lost</source>
        <extracomment>The chart&apos;s last bar, under the rows 1 to 10: as short as they are.</extracomment>
        <translation>Verl.</translation>
    </message>
    <message>
        <source>Games</source>
        <translation>Partien</translation>
    </message>
    <message>
        <source>Export...</source>
        <translation>Exportieren...</translation>
    </message>
    <message>
        <source>Save the games listed as a CSV file.</source>
        <translation>Die aufgeführten Partien als CSV-Datei speichern.</translation>
    </message>
    <message>
        <source>Analyse...</source>
        <translation>Analysieren...</translation>
    </message>
    <message>
        <source>Go through the selected game row by row.</source>
        <translation>Die gewählte Partie Reihe für Reihe durchgehen.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Close this window.</source>
        <translation>Dieses Fenster schließen.</translation>
    </message>
    <message>
        <source>All Players</source>
        <translation>Alle Spieler</translation>
    </message>
    <message>
        <source>The games could not be written to
%1
(%2).</source>
        <translation>Die Partien konnten nicht geschrieben werden nach
%1
(%2).</translation>
    </message>
    <message>
        <source>Games won in %1: %2</source>
        <translation>Gewonnene Partien in %1: %2</translation>
    </message>
    <message>
        <source>in %1: %2</source>
        <translation>in %1: %2</translation>
    </message>
    <message>
        <source>No games won</source>
        <translation>Keine Partie gewonnen</translation>
    </message>
    <message>
        <source>games lost: %1</source>
        <translation>verlorene Partien: %1</translation>
    </message>
    <message>
        <source>%1, %2 to %3</source>
        <translation>%1, %2 bis %3</translation>
    </message>
    <message>
        <source>Fewest rows: %1    Fastest time: %2    Longest winning streak: %3</source>
        <translation>Wenigste Reihen: %1    Schnellste Zeit: %2    Längste Siegesserie: %3</translation>
    </message>
    <message>
        <source>Aids</source>
        <translation>Hilfen</translation>
    </message>
    <message>
        <source>Any</source>
        <translation>Alle</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Keine</translation>
    </message>
    <message>
        <source>Preview Only</source>
        <translation>Nur Vorschau</translation>
    </message>
    <message>
        <source>No Repeats Only</source>
        <translation>Nur keine Wiederholung</translation>
    </message>
    <message>
        <source>Both</source>
        <translation>Beide</translation>
    </message>
    <message>
        <source>Dates</source>
        <translation>Zeitraum</translation>
    </message>
    <message>
        <source>All Time</source>
        <translation>Gesamte Zeit</translation>
    </message>
    <message>
        <source>Last 7 Days</source>
        <translation>Letzte 7 Tage</translation>
    </message>
    <message>
        <source>Last 30 Days</source>
        <translation>Letzte 30 Tage</translation>
    </message>
    <message>
        <source>This Year</source>
        <translation>Dieses Jahr</translation>
    </message>
    <message>
        <source>Records:</source>
        <translation>Rekorde:</translation>
    </message>
    <message>
        <source>Delete...</source>
        <translation>Löschen...</translation>
    </message>
    <message>
        <source>Delete the selected games from the history.</source>
        <translation>Die gewählten Partien aus dem Verlauf löschen.</translation>
    </message>
    <message>
        <source>Delete the selected game from the history?</source>
        <translation>Die gewählte Partie aus dem Verlauf löschen?</translation>
    </message>
    <message numerus="yes">
        <source>Delete the %n selected games from the history?</source>
        <translation>
            <numerusform>Die %n gewählte Partie aus dem Verlauf löschen?</numerusform>
            <numerusform>Die %n gewählten Partien aus dem Verlauf löschen?</numerusform>
        </translation>
    </message>
    <message>
        <source>This cannot be undone.</source>
        <translation>Das lässt sich nicht rückgängig machen.</translation>
    </message>
    <message>
        <source>The games could not be deleted from the history.</source>
        <translation>Die Partien konnten nicht aus dem Verlauf gelöscht werden.</translation>
    </message>
    <message>
        <source>No games played</source>
        <translation>Keine Partie gespielt</translation>
    </message>
    <message>
        <source>Win % over the last 20 games, from game %1 to game %2: %3 at first, %4 at last, lowest %5, highest %6</source>
        <translation>Gewonnen in % über die letzten 20 Partien, von Partie %1 bis Partie %2: zuerst %3, zuletzt %4, niedrigster Wert %5, höchster Wert %6</translation>
    </message>
    <message>
        <source>average rows: no games won</source>
        <translation>Reihen im Schnitt: keine Partie gewonnen</translation>
    </message>
    <message>
        <source>average rows of won games: %1 at first, %2 at last, lowest %3, highest %4</source>
        <translation>Reihen gewonnener Partien im Schnitt: zuerst %1, zuletzt %2, niedrigster Wert %3, höchster Wert %4</translation>
    </message>
    <message>
        <source>Last 20 games: win % and average rows</source>
        <translation>Letzte 20 Partien: Gewonnen in % und Reihen im Schnitt</translation>
    </message>
    <message>
        <source>Average rows of won games</source>
        <translation>Reihen gewonnener Partien im Schnitt</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>keine gewöhnliche Datei</translation>
    </message>
</context>
<context>
    <name>hb::Translations</name>
    <message>
        <source>d MMMM yyyy</source>
        <extracomment>How a day of the year is written, in the codes of QDate::toString: &quot;d MMMM yyyy&quot; is 18 August 1999.</extracomment>
        <translation>d. MMMM yyyy</translation>
    </message>
</context>
<context>
    <name>hb::WelcomeForm</name>
    <message>
        <source>This is the first time you&apos;ve played Huebreaker</source>
        <translation>Sie spielen Huebreaker zum ersten Mal</translation>
    </message>
    <message>
        <source>&amp;Continue</source>
        <translation>&amp;Weiter</translation>
    </message>
    <message>
        <source>Welcome to Huebreaker </source>
        <translation>Willkommen bei Huebreaker </translation>
    </message>
    <message>
        <source>! If you enjoy using this program, I&apos;d appreciate hearing from you. Any comments at all are welcome - criticism or compliment. My contact details are listed on the &apos;About&apos; screen (from the Help menu).</source>
        <translation>! Wenn Ihnen dieses Programm gefällt, freue ich mich über eine Nachricht. Jede Rückmeldung ist willkommen – Kritik oder Lob. Meine Kontaktdaten stehen im Fenster „Über“ (im Menü Hilfe).</translation>
    </message>
    <message>
        <source>Enjoy the game!</source>
        <translation>Viel Spaß beim Spielen!</translation>
    </message>
</context>
</TS>
