<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>game</name>
    <message>
        <source>On</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Off</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n hours</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minutes</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n seconds</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>%1, %2, %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not Set</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Test Mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The &apos;Preview&apos; Aid is On</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The &apos;Preview&apos; Aid is Off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The &apos;Disable Colour Repetition&apos; Aid is Off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The &apos;Disable Colour Repetition&apos; Aid is On</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Four Markers, Six Colours</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Four Markers, Eight Colours</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Six Markers, Six Colours</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Six Markers, Eight Colours</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Two or more COLOURS are the same! All colours must be different to use this feature.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Colours Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You have selected a RESERVED colour! Reserved colours include the Huebreaker Form background colour, and dark grey. If you wish to use the former, please change the form background colour first. The latter can not be used at any time.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reserved Colour(s) Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All colours MUST be named.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Colour Naming Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Two or more colour NAMES are the same! All colour names must be different to use this feature.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your colours can not be put in play during a game. Please finish or quit the current game first, then press Ok again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Game in Progress</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n rows</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You found the code in %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You did not find the code in ten rows.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You quit after %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Row %1 is missing from the history.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rows %1 are missing from the history.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Row %1 could not have been the code.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rows %1 could not have been the code.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Every row could have been the code.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Every other row could have been the code.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The solver finds this code in %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The game history cannot be written:
%1

You can play on; the games of this run are not recorded.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The game history is in use by another copy of Huebreaker:
%1

You can play on; the games of this run are not recorded.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The game history was damaged. It has been kept as
%1
and a new history has been started.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The game history was written by a newer version of Huebreaker:
%1

It is shown, but the games of this run are not recorded.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>History Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>System Default</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The new language is used from the next start of Huebreaker.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Language</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Four Markers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Six Markers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Six Colours</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Eight Colours</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[Type your name here] </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Colour conflict</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The colour you have selected is already in use as a marker colour. To use this colour, first remove it as a marker colour.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The colour you have selected is already in use as a marker colour. Please choose again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable this game aid?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enabling this game aid significantly reduces the number of permutations available to Huebreaker in creating a hidden code! Do you really want to use this cheat?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enabling this game aid significantly reduces the effort required to break the hidden code, assuming the number of guesses you make is not important. Do you really want to use this cheat?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The help viewer could not be started. Huebreaker tried to run:

%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The help document could not be opened: no viewer for it could be started. You can open it in your web browser:

%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The help document could not be found. It is installed with Huebreaker as help.html.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Huebreaker looked for it in:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Huebreaker Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A Registry Write Error has occurred. Some settings may not have been saved.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Registry Write Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Done</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Creating Configuration Set...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loading Configuration Set...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>hb::AboutForm</name>
    <message>
        <source>About Huebreaker</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>For online updates, point your browser to:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Or e-mail:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Version </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Compiled: </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>hb::AnalysisForm</name>
    <message>
        <source>Row</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Guess</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Marks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Before</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>After</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could Be the Code</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Solver&apos;s Guess</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It Leaves</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>, colours may repeat</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>, no colour repeated</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>largest %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Game Analysis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Summary</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close this window.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 position %2: colour %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Game not found</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This game is not in the history.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> (test mode)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Code</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Row %1 guess</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 black, %2 white</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not in the history</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Analysing row 1 of %1...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Playing the code with the solver...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Analysing row %1 of %2...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not readable</source>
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
        <source>Row %1 solver&apos;s guess</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>hb::BestTimesForm</name>
    <message>
        <source>Lit lamp</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unlit lamp</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Huebreaker Best Times</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose Game Type:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[select]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose Game Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Player Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Guesses</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Game Aids</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Game Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear This Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click here to remove the current best time.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close this window.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>hb::CustomColoursForm</name>
    <message>
        <source>Click here to change this Custom Colour.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Colour %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(click to change) &gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Colour Name &gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select Custom Colours</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Note: Only the first six colours will be used in six-colour mode games.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter the name you want displayed for your chosen colour here.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Colour %1 name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close this window and ignore changes.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close this window and save changes.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Colour %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>hb::GameEndForm</name>
    <message>
        <source>Congratulations! You have won the game!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Game Statistics</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Player Name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Number of Guesses Taken:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Game Time:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Game Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Number of Markers:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Number of Colours:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close this window.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Code</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Player Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Number of Guesses Taken</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Game Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Number of Markers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Number of Colours</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Code position %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unknown colour</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Game not timed</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>hb::GuessChartModule</name>
    <message>
        <source>The chart cannot be shown:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>hb::HistoryListModel</name>
    <message>
        <source>Won</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lost</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Abandoned</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Game Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Outcome</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rows</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>hb::NewGameForm</name>
    <message>
        <source>Enter your name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type your name here.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Game size (markers per row):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[select]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select the game size in markers per row. The default is 4.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Number of available colours:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select the number of colours you wish to be available (but not necessarily included) in the hidden code. The default is 6.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Permutations = </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The number of possible combinations of the hidden code.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play Huebreaker!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exit Huebreaker</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>hb::SplashForm</name>
    <message>
        <source>For Windows 9x</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Compiled: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Release </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>hb::StatisticsForm</name>
    <message>
        <source>Played</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Won</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Win %</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current Streak</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Best Streak</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Average Guesses</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Average Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export Games</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CSV files (*.csv);;All files (*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose Game Type:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All Game Types</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose Player:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rows of won games, and games lost</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lost</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Games</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save the games listed as a CSV file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Analyse...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Go through the selected game row by row.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close this window.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All Players</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The games could not be written to
%1
(%2).</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>hb::Translations</name>
    <message>
        <source>d MMMM yyyy</source>
        <extracomment>How a day of the year is written, in the codes of QDate::toString: &quot;d MMMM yyyy&quot; is 18 August 1999.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>hb::WelcomeForm</name>
    <message>
        <source>This is the first time you&apos;ve played Huebreaker</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Continue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Welcome to Huebreaker </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>! If you enjoy using this program, I&apos;d appreciate hearing from you. Any comments at all are welcome - criticism or compliment. My contact details are listed on the &apos;About&apos; screen (from the Help menu).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enjoy the game!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
