<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>game</name>
    <message>
        <source>On</source>
        <translation>Activée</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Désactivée</translation>
    </message>
    <message numerus="yes">
        <source>%n hours</source>
        <translation>
            <numerusform>%n heure</numerusform>
            <numerusform>%n heures</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minutes</source>
        <translation>
            <numerusform>%n minute</numerusform>
            <numerusform>%n minutes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n seconds</source>
        <translation>
            <numerusform>%n seconde</numerusform>
            <numerusform>%n secondes</numerusform>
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
        <translation>Non défini</translation>
    </message>
    <message>
        <source>No Time</source>
        <translation>Aucun temps</translation>
    </message>
    <message>
        <source>Test Mode</source>
        <translation>Mode test</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Inconnu</translation>
    </message>
    <message>
        <source>The &apos;Preview&apos; Aid is On</source>
        <translation>L’aide « Aperçu » est activée</translation>
    </message>
    <message>
        <source>The &apos;Preview&apos; Aid is Off</source>
        <translation>L’aide « Aperçu » est désactivée</translation>
    </message>
    <message>
        <source>The &apos;Disable Colour Repetition&apos; Aid is Off</source>
        <translation>L’aide « Sans couleur répétée » est désactivée</translation>
    </message>
    <message>
        <source>The &apos;Disable Colour Repetition&apos; Aid is On</source>
        <translation>L’aide « Sans couleur répétée » est activée</translation>
    </message>
    <message>
        <source>Four Markers, Six Colours</source>
        <translation>Quatre pions, six couleurs</translation>
    </message>
    <message>
        <source>Four Markers, Eight Colours</source>
        <translation>Quatre pions, huit couleurs</translation>
    </message>
    <message>
        <source>Six Markers, Six Colours</source>
        <translation>Six pions, six couleurs</translation>
    </message>
    <message>
        <source>Six Markers, Eight Colours</source>
        <translation>Six pions, huit couleurs</translation>
    </message>
    <message>
        <source>Two or more COLOURS are the same! All colours must be different to use this feature.</source>
        <translation>Deux COULEURS ou plus sont identiques ! Toutes les couleurs doivent être différentes pour utiliser cette fonction.</translation>
    </message>
    <message>
        <source>Colours Error</source>
        <translation>Erreur de couleurs</translation>
    </message>
    <message>
        <source>You have selected a RESERVED colour! Reserved colours include the Huebreaker Form background colour, and dark grey. If you wish to use the former, please change the form background colour first. The latter can not be used at any time.</source>
        <translation>Vous avez choisi une couleur RÉSERVÉE ! Les couleurs réservées sont la couleur de fond de la fenêtre de Huebreaker et le gris foncé. Pour utiliser la première, changez d’abord la couleur de fond de la fenêtre. La seconde ne peut jamais être utilisée.</translation>
    </message>
    <message>
        <source>Reserved Colour(s) Error</source>
        <translation>Erreur de couleur(s) réservée(s)</translation>
    </message>
    <message>
        <source>All colours MUST be named.</source>
        <translation>Toutes les couleurs DOIVENT avoir un nom.</translation>
    </message>
    <message>
        <source>Colour Naming Error</source>
        <translation>Erreur de nom de couleur</translation>
    </message>
    <message>
        <source>Two or more colour NAMES are the same! All colour names must be different to use this feature.</source>
        <translation>Deux NOMS de couleur ou plus sont identiques ! Tous les noms de couleur doivent être différents pour utiliser cette fonction.</translation>
    </message>
    <message>
        <source>Your colours can not be put in play during a game. Please finish or quit the current game first, then press Ok again.</source>
        <translation>Vos couleurs ne peuvent pas être mises en jeu pendant une partie. Terminez ou abandonnez d’abord la partie en cours, puis appuyez de nouveau sur OK.</translation>
    </message>
    <message>
        <source>Game in Progress</source>
        <translation>Partie en cours</translation>
    </message>
    <message numerus="yes">
        <source>%n rows</source>
        <translation>
            <numerusform>%n rangée</numerusform>
            <numerusform>%n rangées</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 et %2</translation>
    </message>
    <message>
        <source>You found the code in %1.</source>
        <translation>Vous avez trouvé le code en %1.</translation>
    </message>
    <message>
        <source>You did not find the code in ten rows.</source>
        <translation>Vous n’avez pas trouvé le code en dix rangées.</translation>
    </message>
    <message>
        <source>You quit after %1.</source>
        <translation>Vous avez abandonné après %1.</translation>
    </message>
    <message>
        <source>Row %1 is missing from the history.</source>
        <translation>La rangée %1 manque dans l’historique.</translation>
    </message>
    <message>
        <source>Rows %1 are missing from the history.</source>
        <translation>Les rangées %1 manquent dans l’historique.</translation>
    </message>
    <message>
        <source>Row %1 could not have been the code.</source>
        <translation>La rangée %1 ne pouvait pas être le code.</translation>
    </message>
    <message>
        <source>Rows %1 could not have been the code.</source>
        <translation>Les rangées %1 ne pouvaient pas être le code.</translation>
    </message>
    <message>
        <source>Every row could have been the code.</source>
        <translation>Chaque rangée aurait pu être le code.</translation>
    </message>
    <message>
        <source>Every other row could have been the code.</source>
        <translation>Chacune des autres rangées aurait pu être le code.</translation>
    </message>
    <message>
        <source>The solver finds this code in %1.</source>
        <translation>Le solveur trouve ce code en %1.</translation>
    </message>
    <message>
        <source>The game history cannot be written:
%1

You can play on; the games of this run are not recorded.</source>
        <translation>L’historique des parties ne peut pas être écrit :
%1

Vous pouvez continuer à jouer ; les parties de cette session ne sont pas enregistrées.</translation>
    </message>
    <message>
        <source>The game history was damaged. It has been kept as
%1
and a new history has been started.</source>
        <translation>L’historique des parties était endommagé. Il a été conservé sous
%1
et un nouvel historique a été commencé.</translation>
    </message>
    <message>
        <source>The game history was written by a newer version of Huebreaker:
%1

It is shown, but the games of this run are not recorded.</source>
        <translation>L’historique des parties a été écrit par une version plus récente de Huebreaker :
%1

Il est affiché, mais les parties de cette session ne sont pas enregistrées.</translation>
    </message>
    <message>
        <source>History Error</source>
        <translation>Erreur d’historique</translation>
    </message>
    <message>
        <source>System Default</source>
        <translation>Langue du système</translation>
    </message>
    <message>
        <source>The new language is used from the next start of Huebreaker.</source>
        <translation>La nouvelle langue sera utilisée au prochain démarrage de Huebreaker.</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Langue</translation>
    </message>
    <message>
        <source>Four Markers</source>
        <translation>Quatre pions</translation>
    </message>
    <message>
        <source>Six Markers</source>
        <translation>Six pions</translation>
    </message>
    <message>
        <source>Six Colours</source>
        <translation>Six couleurs</translation>
    </message>
    <message>
        <source>Eight Colours</source>
        <translation>Huit couleurs</translation>
    </message>
    <message>
        <source>[Type your name here] </source>
        <translation>[Tapez votre nom ici] </translation>
    </message>
    <message>
        <source>Colour conflict</source>
        <translation>Conflit de couleur</translation>
    </message>
    <message>
        <source>The colour you have selected is already in use as a marker colour. To use this colour, first remove it as a marker colour.</source>
        <translation>La couleur choisie est déjà utilisée comme couleur de pion. Pour utiliser cette couleur, retirez-la d’abord des couleurs de pion.</translation>
    </message>
    <message>
        <source>The colour you have selected is already in use as a marker colour. Please choose again.</source>
        <translation>La couleur choisie est déjà utilisée comme couleur de pion. Veuillez choisir de nouveau.</translation>
    </message>
    <message>
        <source>Enable this game aid?</source>
        <translation>Activer cette aide de jeu ?</translation>
    </message>
    <message>
        <source>Enabling this game aid significantly reduces the number of permutations available to Huebreaker in creating a hidden code! Do you really want to use this cheat?</source>
        <translation>Cette aide de jeu réduit nettement le nombre de combinaisons dont Huebreaker dispose pour créer le code caché ! Voulez-vous vraiment tricher ainsi ?</translation>
    </message>
    <message>
        <source>Enabling this game aid significantly reduces the effort required to break the hidden code, assuming the number of guesses you make is not important. Do you really want to use this cheat?</source>
        <translation>Cette aide de jeu réduit nettement l’effort nécessaire pour casser le code caché, si le nombre de vos essais importe peu. Voulez-vous vraiment tricher ainsi ?</translation>
    </message>
    <message>
        <source>The help document could not be opened: no viewer for it could be started. You can open it in your web browser:

%1</source>
        <translation>Le document d’aide n’a pas pu être ouvert : aucun visualiseur n’a pu être lancé. Vous pouvez l’ouvrir dans votre navigateur web :

%1</translation>
    </message>
    <message>
        <source>The help document could not be found. It is installed with Huebreaker as help.html.</source>
        <translation>Le document d’aide est introuvable. Il est installé avec Huebreaker sous le nom help.html.</translation>
    </message>
    <message>
        <source>Huebreaker looked for it in:</source>
        <translation>Huebreaker l’a cherché dans :</translation>
    </message>
    <message>
        <source>Huebreaker Help</source>
        <translation>Aide de Huebreaker</translation>
    </message>
    <message>
        <source>A Registry Write Error has occurred. Some settings may not have been saved.</source>
        <translation>Une erreur d’écriture des réglages s’est produite. Certains réglages n’ont peut-être pas été enregistrés.</translation>
    </message>
    <message>
        <source>Registry Write Error</source>
        <translation>Erreur d’écriture des réglages</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>Chargement...</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Terminé</translation>
    </message>
    <message>
        <source>Creating Configuration Set...</source>
        <translation>Création de la configuration...</translation>
    </message>
    <message>
        <source>Loading Configuration Set...</source>
        <translation>Chargement de la configuration...</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>vide</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>inconnue</translation>
    </message>
    <message>
        <source>Row %1, position %2: %3</source>
        <translation>Rangée %1, position %2 : %3</translation>
    </message>
    <message>
        <source>Code position %1: %2</source>
        <translation>Position %1 du code : %2</translation>
    </message>
    <message>
        <source>hidden</source>
        <translation>cachée</translation>
    </message>
    <message>
        <source>Row %1 marks: none yet</source>
        <translation>Rangée %1, marques : aucune encore</translation>
    </message>
    <message>
        <source>Row %1 marks: %2 black, %3 white</source>
        <translation>Rangée %1, marques : %2 noire(s), %3 blanche(s)</translation>
    </message>
    <message>
        <source>Game time %1</source>
        <translation>Temps de jeu %1</translation>
    </message>
    <message>
        <source>The game history cannot be written just now:
%1

You can play on; your games are kept and written to it as soon as it can take them.</source>
        <translation>L’historique des parties ne peut pas être écrit pour le moment :
%1

Vous pouvez continuer à jouer ; vos parties sont gardées et y seront écrites dès qu’il pourra les recevoir.</translation>
    </message>
    <message>
        <source>The game history is in use by another program:
%1

You can play on; your games are kept and written to it as soon as it can take them.</source>
        <translation>L’historique des parties est utilisé par un autre programme :
%1

Vous pouvez continuer à jouer ; vos parties sont gardées et y seront écrites dès qu’il pourra les recevoir.</translation>
    </message>
    <message>
        <source>The game history is in use by another program:
%1

You can play on; the games of this run are not recorded.</source>
        <translation>L’historique des parties est utilisé par un autre programme :
%1

Vous pouvez continuer à jouer ; les parties de cette session ne sont pas enregistrées.</translation>
    </message>
    <message>
        <source>A game could not be written to the game history, which no longer holds it:
%1

You can play on; the other games are recorded.</source>
        <translation>Une partie n’a pas pu être écrite dans l’historique des parties, qui ne la contient plus :
%1

Vous pouvez continuer à jouer ; les autres parties sont enregistrées.</translation>
    </message>
    <message>
        <source>best possible</source>
        <translation>le meilleur possible</translation>
    </message>
    <message>
        <source>good</source>
        <translation>bon</translation>
    </message>
    <message>
        <source>weak</source>
        <translation>faible</translation>
    </message>
    <message>
        <source>wasted</source>
        <translation>perdu</translation>
    </message>
    <message>
        <source>Your rows gained %1 bits of the %2 needed; the solver would have needed %3.</source>
        <translation>Vos rangées ont apporté %1 bits des %2 nécessaires ; le solveur aurait eu besoin de %3.</translation>
    </message>
    <message>
        <source>Your rows gained %1 bits of the %2 needed.</source>
        <translation>Vos rangées ont apporté %1 bits des %2 nécessaires.</translation>
    </message>
    <message>
        <source>You have been unable to break the code in ten attempts. Better luck next time!</source>
        <translation>Vous n’avez pas réussi à casser le code en dix essais. Plus de chance la prochaine fois !</translation>
    </message>
    <message>
        <source>Task not completed</source>
        <translation>Tâche non accomplie</translation>
    </message>
    <message>
        <source>[Test Mode]</source>
        <translation>[Mode test]</translation>
    </message>
    <message>
        <source>Some of the settings could not be read, so the default settings are used for them.

The settings file as it was found is kept as
%1</source>
        <translation>Certains réglages n’ont pas pu être lus ; les réglages par défaut les remplacent.

Le fichier de réglages tel qu’il a été trouvé est gardé sous
%1</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Réglages</translation>
    </message>
    <message>
        <source>Row %1: %2; %3 black, %4 white</source>
        <translation>Rangée %1 : %2 ; %3 noire(s), %4 blanche(s)</translation>
    </message>
    <message>
        <source>The code was %1</source>
        <translation>Le code était %1</translation>
    </message>
    <message>
        <source>Position %1: %2</source>
        <translation>Position %1 : %2</translation>
    </message>
    <message>
        <source>No game under way</source>
        <translation>Aucune partie en cours</translation>
    </message>
    <message>
        <source>Row %1 open: %2</source>
        <translation>Rangée %1 ouverte : %2</translation>
    </message>
    <message>
        <source>Check on offer</source>
        <translation>Vérifier possible</translation>
    </message>
    <message>
        <source>Check not on offer</source>
        <translation>Vérifier pas encore possible</translation>
    </message>
</context>
<context>
    <name>hb::AboutForm</name>
    <message>
        <source>About Huebreaker</source>
        <translation>À propos de Huebreaker</translation>
    </message>
    <message>
        <source>For online updates, point your browser to:</source>
        <translation>Pour les mises à jour, rendez-vous sur :</translation>
    </message>
    <message>
        <source>Or e-mail:</source>
        <translation>Courriel :</translation>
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
        <translation>Compilé le </translation>
    </message>
</context>
<context>
    <name>hb::AnalysisForm</name>
    <message>
        <source>Row</source>
        <translation>N°</translation>
    </message>
    <message>
        <source>Guess</source>
        <translation>Essai</translation>
    </message>
    <message>
        <source>Marks</source>
        <translation>Marques</translation>
    </message>
    <message>
        <source>Before</source>
        <translation>Avant</translation>
    </message>
    <message>
        <source>After</source>
        <translation>Après</translation>
    </message>
    <message>
        <source>Could Be the Code</source>
        <translation>Code possible</translation>
    </message>
    <message>
        <source>Solver&apos;s Guess</source>
        <translation>Essai du solveur</translation>
    </message>
    <message>
        <source>It Leaves</source>
        <translation>Il reste</translation>
    </message>
    <message>
        <source>, colours may repeat</source>
        <translation>, couleurs répétables</translation>
    </message>
    <message>
        <source>, no colour repeated</source>
        <translation>, sans couleur répétée</translation>
    </message>
    <message>
        <source>largest %1</source>
        <translation>au plus %1</translation>
    </message>
    <message>
        <source>Game Analysis</source>
        <translation>Analyse de la partie</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Résumé</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fermer</translation>
    </message>
    <message>
        <source>Close this window.</source>
        <translation>Fermer cette fenêtre.</translation>
    </message>
    <message>
        <source>Game not found</source>
        <translation>Partie introuvable</translation>
    </message>
    <message>
        <source>This game is not in the history.</source>
        <translation>Cette partie n’est pas dans l’historique.</translation>
    </message>
    <message>
        <source> (test mode)</source>
        <translation> (mode test)</translation>
    </message>
    <message>
        <source>Code</source>
        <translation>Code</translation>
    </message>
    <message>
        <source>Row %1 guess</source>
        <translation>Essai de la rangée %1</translation>
    </message>
    <message>
        <source>%1 black, %2 white</source>
        <translation>%1 noir(s), %2 blanc(s)</translation>
    </message>
    <message>
        <source>Not in the history</source>
        <translation>Absente de l’historique</translation>
    </message>
    <message>
        <source>Analysing row 1 of %1...</source>
        <translation>Analyse de la rangée 1 sur %1...</translation>
    </message>
    <message>
        <source>Playing the code with the solver...</source>
        <translation>Le solveur joue le code...</translation>
    </message>
    <message>
        <source>Analysing row %1 of %2...</source>
        <translation>Analyse de la rangée %1 sur %2...</translation>
    </message>
    <message>
        <source>Not readable</source>
        <translation>Illisible</translation>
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
        <source>Row %1 solver&apos;s guess</source>
        <translation>Essai du solveur à la rangée %1</translation>
    </message>
    <message>
        <source>Code:</source>
        <translation>Code :</translation>
    </message>
    <message>
        <source>Row %1, codes possible before</source>
        <translation>Rangée %1, codes possibles avant</translation>
    </message>
    <message>
        <source>Row %1, codes possible after</source>
        <translation>Rangée %1, codes possibles après</translation>
    </message>
    <message>
        <source>Row %1, could be the code</source>
        <translation>Rangée %1, pourrait être le code</translation>
    </message>
    <message>
        <source>Row %1, what the solver&apos;s guess leaves</source>
        <translation>Rangée %1, ce que laisse l’essai du solveur</translation>
    </message>
    <message>
        <source>%1 position %2: %3</source>
        <translation>%1, position %2 : %3</translation>
    </message>
    <message>
        <source>Bits (Solver&apos;s)</source>
        <translation>Bits (solveur)</translation>
    </message>
    <message>
        <source>Rows Left</source>
        <translation>Rangées rest.</translation>
    </message>
    <message>
        <source>Verdict</source>
        <translation>Appréciation</translation>
    </message>
    <message>
        <source>Row %1, bits gained and the solver&apos;s</source>
        <translation>Rangée %1, bits apportés et ceux du solveur</translation>
    </message>
    <message>
        <source>Row %1, rows still needed</source>
        <translation>Rangée %1, rangées encore nécessaires</translation>
    </message>
    <message>
        <source>Row %1, verdict</source>
        <translation>Rangée %1, verdict</translation>
    </message>
    <message>
        <source>Play on from here</source>
        <translation>Continuer d’ici</translation>
    </message>
    <message>
        <source>Playing on from row %1...</source>
        <translation>Suite à partir de la rangée %1...</translation>
    </message>
    <message>
        <source>Row %1 solver&apos;s guess played on</source>
        <translation>Rangée %1, essai du solveur joué ensuite</translation>
    </message>
    <message>
        <source>Row %1: %2 black, %3 white</source>
        <translation>Rangée %1 : %2 noir(s), %3 blanc(s)</translation>
    </message>
    <message>
        <source>The solver</source>
        <translation>Le solveur</translation>
    </message>
    <message>
        <source>Show below the selected row how the solver would play on from it.</source>
        <translation>Montrer sous la rangée choisie comment le solveur continuerait à partir d’elle.</translation>
    </message>
    <message>
        <source>colour %1</source>
        <translation>couleur %1</translation>
    </message>
    <message>
        <source>marks not readable</source>
        <translation>marques illisibles</translation>
    </message>
</context>
<context>
    <name>hb::BestTimesForm</name>
    <message>
        <source>Lit lamp</source>
        <translation>Lampe allumée</translation>
    </message>
    <message>
        <source>Unlit lamp</source>
        <translation>Lampe éteinte</translation>
    </message>
    <message>
        <source>Huebreaker Best Times</source>
        <translation>Meilleurs temps de Huebreaker</translation>
    </message>
    <message>
        <source>Choose Game Type:</source>
        <translation>Type de partie :</translation>
    </message>
    <message>
        <source>[select]</source>
        <translation>[choisir]</translation>
    </message>
    <message>
        <source>Choose Game Type</source>
        <translation>Type de partie</translation>
    </message>
    <message>
        <source>Player Name</source>
        <translation>Nom du joueur</translation>
    </message>
    <message>
        <source>Guesses</source>
        <translation>Essais</translation>
    </message>
    <message>
        <source>Game Aids</source>
        <translation>Aides</translation>
    </message>
    <message>
        <source>Game Time</source>
        <translation>Temps</translation>
    </message>
    <message>
        <source>Clear This Time</source>
        <translation>Effacer ce temps</translation>
    </message>
    <message>
        <source>Click here to remove the current best time.</source>
        <translation>Cliquez ici pour effacer le meilleur temps affiché.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Close this window.</source>
        <translation>Fermer cette fenêtre.</translation>
    </message>
</context>
<context>
    <name>hb::CommandLine</name>
    <message>
        <source>Try &apos;%1 --help&apos;.</source>
        <translation>Essayez &apos;%1 --help&apos;.</translation>
    </message>
    <message>
        <source>Huebreaker, a code-breaking game: find the hidden code of coloured markers in ten rows.
It needs a graphical session and takes no other arguments.</source>
        <translation>Huebreaker, un jeu de décryptage : trouvez le code caché de pions colorés en dix rangées.
Il lui faut une session graphique et il ne prend aucun autre argument.</translation>
    </message>
    <message>
        <source>Shows this help and ends.</source>
        <translation>Affiche cette aide et s’arrête.</translation>
    </message>
    <message>
        <source>Shows the program&apos;s version and ends.</source>
        <translation>Affiche la version du programme et s’arrête.</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Argument inattendu &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>no display: Huebreaker needs a graphical session (DISPLAY or WAYLAND_DISPLAY)</source>
        <translation>pas d’affichage : Huebreaker a besoin d’une session graphique (DISPLAY ou WAYLAND_DISPLAY)</translation>
    </message>
</context>
<context>
    <name>hb::CustomColoursForm</name>
    <message>
        <source>Click here to change this Custom Colour.</source>
        <translation>Cliquez ici pour changer cette couleur personnelle.</translation>
    </message>
    <message>
        <source>Colour %1</source>
        <translation>Couleur %1</translation>
    </message>
    <message>
        <source>(click to change) &gt;</source>
        <translation>(clic : changer) &gt;</translation>
    </message>
    <message>
        <source>Colour Name &gt;</source>
        <translation>Nom &gt;</translation>
    </message>
    <message>
        <source>Select Custom Colours</source>
        <translation>Couleurs personnelles</translation>
    </message>
    <message>
        <source>Note: Only the first six colours will be used in six-colour mode games.</source>
        <translation>Remarque : les parties à six couleurs n’utilisent que les six premières.</translation>
    </message>
    <message>
        <source>Enter the name you want displayed for your chosen colour here.</source>
        <translation>Tapez ici le nom à afficher pour la couleur choisie.</translation>
    </message>
    <message>
        <source>Colour %1 name</source>
        <translation>Nom de la couleur %1</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>Close this window and ignore changes.</source>
        <translation>Fermer cette fenêtre sans garder les changements.</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Close this window and save changes.</source>
        <translation>Fermer cette fenêtre et garder les changements.</translation>
    </message>
    <message>
        <source>Colour %1: %2</source>
        <translation>Couleur %1 : %2</translation>
    </message>
</context>
<context>
    <name>hb::GameEndForm</name>
    <message>
        <source>Congratulations! You have won the game!</source>
        <translation>Bravo ! Vous avez gagné la partie !</translation>
    </message>
    <message>
        <source>Game Statistics</source>
        <translation>Statistiques de la partie</translation>
    </message>
    <message>
        <source>Player Name:</source>
        <translation>Nom du joueur :</translation>
    </message>
    <message>
        <source>Number of Guesses Taken:</source>
        <translation>Nombre d’essais :</translation>
    </message>
    <message>
        <source>Game Time:</source>
        <translation>Temps de jeu :</translation>
    </message>
    <message>
        <source>Game Settings</source>
        <translation>Réglages de la partie</translation>
    </message>
    <message>
        <source>Number of Markers:</source>
        <translation>Nombre de pions :</translation>
    </message>
    <message>
        <source>Number of Colours:</source>
        <translation>Nombre de couleurs :</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Close this window.</source>
        <translation>Fermer cette fenêtre.</translation>
    </message>
    <message>
        <source>Code</source>
        <translation>Code</translation>
    </message>
    <message>
        <source>Player Name</source>
        <translation>Nom du joueur</translation>
    </message>
    <message>
        <source>Number of Guesses Taken</source>
        <translation>Nombre d’essais</translation>
    </message>
    <message>
        <source>Game Time</source>
        <translation>Temps de jeu</translation>
    </message>
    <message>
        <source>Number of Markers</source>
        <translation>Nombre de pions</translation>
    </message>
    <message>
        <source>Number of Colours</source>
        <translation>Nombre de couleurs</translation>
    </message>
    <message>
        <source>Code position %1: %2</source>
        <translation>Position %1 du code : %2</translation>
    </message>
    <message>
        <source>unknown colour</source>
        <translation>couleur inconnue</translation>
    </message>
    <message>
        <source>Game not timed</source>
        <translation>Partie non chronométrée</translation>
    </message>
</context>
<context>
    <name>hb::GuessChartModule</name>
    <message>
        <source>The chart cannot be shown:</source>
        <translation>Le graphique ne peut pas être affiché :</translation>
    </message>
</context>
<context>
    <name>hb::HistoryListModel</name>
    <message>
        <source>Won</source>
        <translation>Gagnée</translation>
    </message>
    <message>
        <source>Lost</source>
        <translation>Perdue</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Abandonnée</translation>
    </message>
    <message>
        <source>Abandoned</source>
        <translation>Interrompue</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Game Type</source>
        <translation>Type de partie</translation>
    </message>
    <message>
        <source>Outcome</source>
        <translation>Issue</translation>
    </message>
    <message>
        <source>Rows</source>
        <translation>Rangées</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Temps</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Joueur</translation>
    </message>
</context>
<context>
    <name>hb::MainForm</name>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Partie</translation>
    </message>
    <message>
        <source>&amp;Start Game</source>
        <translation>&amp;Commencer la partie</translation>
    </message>
    <message>
        <source>&amp;Quit Game</source>
        <translation>&amp;Abandonner la partie</translation>
    </message>
    <message>
        <source>&amp;New Game Type / Player...</source>
        <translation>&amp;Nouveau type de partie / joueur...</translation>
    </message>
    <message>
        <source>&amp;Best Times...</source>
        <translation>&amp;Meilleurs temps...</translation>
    </message>
    <message>
        <source>S&amp;tatistics...</source>
        <translation>S&amp;tatistiques...</translation>
    </message>
    <message>
        <source>&amp;Analyse Last Game...</source>
        <translation>Anal&amp;yser la dernière partie...</translation>
    </message>
    <message>
        <source>E&amp;xit Huebreaker</source>
        <translation>&amp;Quitter Huebreaker</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Options</translation>
    </message>
    <message>
        <source>Game &amp;Colours</source>
        <translation>&amp;Couleurs du jeu</translation>
    </message>
    <message>
        <source>Use &amp;Defaults</source>
        <translation>Couleurs par &amp;défaut</translation>
    </message>
    <message>
        <source>&amp;Select Your Own...</source>
        <translation>&amp;Choisir les vôtres...</translation>
    </message>
    <message>
        <source>&amp;Form Colours</source>
        <translation>Couleurs de la &amp;fenêtre</translation>
    </message>
    <message>
        <source>&amp;Game Board</source>
        <translation>&amp;Plateau</translation>
    </message>
    <message>
        <source>&amp;Cream (Default)</source>
        <translation>&amp;Crème (par défaut)</translation>
    </message>
    <message>
        <source>&amp;Other...</source>
        <translation>&amp;Autre...</translation>
    </message>
    <message>
        <source>&amp;Background</source>
        <translation>&amp;Fond</translation>
    </message>
    <message>
        <source>&amp;Huebreaker Green (Default)</source>
        <translation>&amp;Vert Huebreaker (par défaut)</translation>
    </message>
    <message>
        <source>&amp;Game Aids</source>
        <translation>&amp;Aides de jeu</translation>
    </message>
    <message>
        <source>Colour &amp;Preview</source>
        <translation>&amp;Aperçu des couleurs</translation>
    </message>
    <message>
        <source>Disable Colour &amp;Repetition Within the Code</source>
        <translation>&amp;Pas de couleur répétée dans le code</translation>
    </message>
    <message>
        <source>&amp;Miscellaneous Options</source>
        <translation>Options &amp;diverses</translation>
    </message>
    <message>
        <source>In-Game &amp;Popup Menu (on Right-Click)</source>
        <translation>&amp;Menu contextuel en jeu (clic droit)</translation>
    </message>
    <message>
        <source>&amp;Timed Game</source>
        <translation>Partie &amp;chronométrée</translation>
    </message>
    <message>
        <source>S&amp;how Splash Screen at Startup</source>
        <translation>Écran d’&amp;accueil au démarrage</translation>
    </message>
    <message>
        <source>Save &amp;Settings on Exit</source>
        <translation>&amp;Enregistrer les réglages en quittant</translation>
    </message>
    <message>
        <source>Colour &amp;Symbols</source>
        <translation>&amp;Symboles de couleur</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation>&amp;Langue</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>&amp;Help...</source>
        <translation>&amp;Aide...</translation>
    </message>
    <message>
        <source>&amp;About Huebreaker 2.0...</source>
        <translation>À &amp;propos de Huebreaker 2.0...</translation>
    </message>
    <message>
        <source>Copy this colour to &amp;all boxes</source>
        <translation>Copier cette couleur dans &amp;toutes les cases</translation>
    </message>
    <message>
        <source>Copy the &amp;last guess to this row</source>
        <translation>Copier la &amp;dernière proposition dans cette rangée</translation>
    </message>
    <message>
        <source>Generate a &amp;random guess</source>
        <translation>Générer une proposition &amp;aléatoire</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>Plateau</translation>
    </message>
    <message>
        <source>Marks</source>
        <translation>Marques</translation>
    </message>
    <message>
        <source>Game Time:</source>
        <translation>Temps de jeu :</translation>
    </message>
    <message>
        <source>Check</source>
        <translation>Vérifier</translation>
    </message>
    <message>
        <source>Click here to have your guess checked against the hidden code.</source>
        <translation>Cliquez ici pour faire comparer votre proposition au code caché.</translation>
    </message>
    <message>
        <source>Colours</source>
        <translation>Couleurs</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>&amp;High Contrast</source>
        <translation>Con&amp;traste élevé</translation>
    </message>
</context>
<context>
    <name>hb::NewGameForm</name>
    <message>
        <source>Enter your name:</source>
        <translation>Tapez votre nom :</translation>
    </message>
    <message>
        <source>Type your name here.</source>
        <translation>Tapez votre nom ici.</translation>
    </message>
    <message>
        <source>Game size (markers per row):</source>
        <translation>Taille (pions par rangée) :</translation>
    </message>
    <message>
        <source>[select]</source>
        <translation>[choisir]</translation>
    </message>
    <message>
        <source>Select the game size in markers per row. The default is 4.</source>
        <translation>Choisissez la taille de la partie en pions par rangée. Par défaut : 4.</translation>
    </message>
    <message>
        <source>Number of available colours:</source>
        <translation>Couleurs disponibles :</translation>
    </message>
    <message>
        <source>Select the number of colours you wish to be available (but not necessarily included) in the hidden code. The default is 6.</source>
        <translation>Choisissez le nombre de couleurs pouvant figurer (mais pas forcément) dans le code caché. Par défaut : 6.</translation>
    </message>
    <message>
        <source>Permutations = </source>
        <translation>Combinaisons = </translation>
    </message>
    <message>
        <source>The number of possible combinations of the hidden code.</source>
        <translation>Le nombre de combinaisons possibles du code caché.</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Jouer</translation>
    </message>
    <message>
        <source>Play Huebreaker!</source>
        <translation>Jouer à Huebreaker !</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Exit Huebreaker</source>
        <translation>Quitter Huebreaker</translation>
    </message>
</context>
<context>
    <name>hb::SplashForm</name>
    <message>
        <source>For Windows 9x</source>
        <translation>Pour Windows 9x</translation>
    </message>
    <message>
        <source>Compiled: </source>
        <translation>Compilé le </translation>
    </message>
    <message>
        <source>Release </source>
        <translation>Version </translation>
    </message>
</context>
<context>
    <name>hb::StatisticsForm</name>
    <message>
        <source>Played</source>
        <translation>Jouées</translation>
    </message>
    <message>
        <source>Won</source>
        <translation>Gagnées</translation>
    </message>
    <message>
        <source>Win %</source>
        <translation>% gagnées</translation>
    </message>
    <message>
        <source>Current Streak</source>
        <translation>Série en cours</translation>
    </message>
    <message>
        <source>Best Streak</source>
        <translation>Meilleure série</translation>
    </message>
    <message>
        <source>Average Guesses</source>
        <translation>Essais en moyenne</translation>
    </message>
    <message>
        <source>Average Time</source>
        <translation>Temps moyen</translation>
    </message>
    <message>
        <source>Export Games</source>
        <translation>Exporter les parties</translation>
    </message>
    <message>
        <source>CSV files (*.csv);;All files (*)</source>
        <translation>Fichiers CSV (*.csv);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistiques</translation>
    </message>
    <message>
        <source>Choose Game Type:</source>
        <translation>Type de partie :</translation>
    </message>
    <message>
        <source>All Game Types</source>
        <translation>Tous les types</translation>
    </message>
    <message>
        <source>Choose Player:</source>
        <translation>Joueur :</translation>
    </message>
    <message>
        <source>Rows of won games, and games lost</source>
        <translation>Rangées des parties gagnées, et parties perdues</translation>
    </message>
    <message>
        <source>Lost</source>
        <extracomment>The chart&apos;s last bar, under the rows 1 to 10: as short as they are.</extracomment>
        <translation>Per.</translation>
    </message>
    <message>
        <source>Games</source>
        <translation>Parties</translation>
    </message>
    <message>
        <source>Export...</source>
        <translation>Exporter...</translation>
    </message>
    <message>
        <source>Save the games listed as a CSV file.</source>
        <translation>Enregistrer les parties listées dans un fichier CSV.</translation>
    </message>
    <message>
        <source>Analyse...</source>
        <translation>Analyser...</translation>
    </message>
    <message>
        <source>Go through the selected game row by row.</source>
        <translation>Parcourir la partie choisie rangée par rangée.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Close this window.</source>
        <translation>Fermer cette fenêtre.</translation>
    </message>
    <message>
        <source>All Players</source>
        <translation>Tous les joueurs</translation>
    </message>
    <message>
        <source>The games could not be written to
%1
(%2).</source>
        <translation>Les parties n’ont pas pu être écrites dans
%1
(%2).</translation>
    </message>
    <message>
        <source>Games won in %1: %2</source>
        <translation>Parties gagnées en %1 : %2</translation>
    </message>
    <message>
        <source>in %1: %2</source>
        <translation>en %1 : %2</translation>
    </message>
    <message>
        <source>No games won</source>
        <translation>Aucune partie gagnée</translation>
    </message>
    <message>
        <source>games lost: %1</source>
        <translation>parties perdues : %1</translation>
    </message>
    <message>
        <source>%1, %2 to %3</source>
        <translation>%1, du %2 au %3</translation>
    </message>
    <message>
        <source>Fewest rows: %1    Fastest time: %2    Longest winning streak: %3</source>
        <translation>Moins de rangées : %1    Meilleur temps : %2    Plus longue série de victoires : %3</translation>
    </message>
    <message>
        <source>Aids</source>
        <translation>Aides</translation>
    </message>
    <message>
        <source>Any</source>
        <translation>Toutes</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Aucune</translation>
    </message>
    <message>
        <source>Preview Only</source>
        <translation>Aperçu seul</translation>
    </message>
    <message>
        <source>No Repeats Only</source>
        <translation>Sans répétition seule</translation>
    </message>
    <message>
        <source>Both</source>
        <translation>Les deux</translation>
    </message>
    <message>
        <source>Dates</source>
        <translation>Période</translation>
    </message>
    <message>
        <source>All Time</source>
        <translation>Depuis toujours</translation>
    </message>
    <message>
        <source>Last 7 Days</source>
        <translation>7 derniers jours</translation>
    </message>
    <message>
        <source>Last 30 Days</source>
        <translation>30 derniers jours</translation>
    </message>
    <message>
        <source>This Year</source>
        <translation>Cette année</translation>
    </message>
    <message>
        <source>Records:</source>
        <translation>Records :</translation>
    </message>
    <message>
        <source>Delete...</source>
        <translation>Supprimer...</translation>
    </message>
    <message>
        <source>Delete the selected games from the history.</source>
        <translation>Supprimer de l’historique les parties choisies.</translation>
    </message>
    <message>
        <source>Delete the selected game from the history?</source>
        <translation>Supprimer de l’historique la partie choisie ?</translation>
    </message>
    <message numerus="yes">
        <source>Delete the %n selected games from the history?</source>
        <translation>
            <numerusform>Supprimer de l’historique la partie choisie (%n) ?</numerusform>
            <numerusform>Supprimer de l’historique les %n parties choisies ?</numerusform>
        </translation>
    </message>
    <message>
        <source>This cannot be undone.</source>
        <translation>Cette action est définitive.</translation>
    </message>
    <message>
        <source>The games could not be deleted from the history.</source>
        <translation>Les parties n’ont pas pu être supprimées de l’historique.</translation>
    </message>
    <message>
        <source>No games played</source>
        <translation>Aucune partie jouée</translation>
    </message>
    <message>
        <source>Win % over the last 20 games, from game %1 to game %2: %3 at first, %4 at last, lowest %5, highest %6</source>
        <translation>% gagnées sur les 20 dernières parties, de la partie %1 à la partie %2 : %3 au début, %4 à la fin, au plus bas %5, au plus haut %6</translation>
    </message>
    <message>
        <source>average rows: no games won</source>
        <translation>rangées en moyenne : aucune partie gagnée</translation>
    </message>
    <message>
        <source>average rows of won games: %1 at first, %2 at last, lowest %3, highest %4</source>
        <translation>rangées des parties gagnées en moyenne : %1 au début, %2 à la fin, au plus bas %3, au plus haut %4</translation>
    </message>
    <message>
        <source>Last 20 games: win % and average rows</source>
        <translation>20 dernières parties : % gagnées et rangées en moyenne</translation>
    </message>
    <message>
        <source>Average rows of won games</source>
        <translation>Rangées des parties gagnées en moyenne</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>ce n’est pas un fichier ordinaire</translation>
    </message>
</context>
<context>
    <name>hb::Translations</name>
    <message>
        <source>d MMMM yyyy</source>
        <extracomment>How a day of the year is written, in the codes of QDate::toString: &quot;d MMMM yyyy&quot; is 18 August 1999.</extracomment>
        <translation>d MMMM yyyy</translation>
    </message>
</context>
<context>
    <name>hb::WelcomeForm</name>
    <message>
        <source>This is the first time you&apos;ve played Huebreaker</source>
        <translation>C’est la première fois que vous jouez à Huebreaker</translation>
    </message>
    <message>
        <source>&amp;Continue</source>
        <translation>&amp;Continuer</translation>
    </message>
    <message>
        <source>Welcome to Huebreaker </source>
        <translation>Bienvenue dans Huebreaker </translation>
    </message>
    <message>
        <source>! If you enjoy using this program, I&apos;d appreciate hearing from you. Any comments at all are welcome - criticism or compliment. My contact details are listed on the &apos;About&apos; screen (from the Help menu).</source>
        <translation>&#xa0;! Si ce programme vous plaît, j’aimerais avoir de vos nouvelles. Toute remarque est la bienvenue, critique ou compliment. Mes coordonnées figurent dans la fenêtre « À propos » (menu Aide).</translation>
    </message>
    <message>
        <source>Enjoy the game!</source>
        <translation>Bonne partie !</translation>
    </message>
</context>
</TS>
