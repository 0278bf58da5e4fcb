<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>game</name>
    <message>
        <source>On</source>
        <translation>Activada</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Desactivada</translation>
    </message>
    <message numerus="yes">
        <source>%n hours</source>
        <translation>
            <numerusform>%n hora</numerusform>
            <numerusform>%n horas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minutes</source>
        <translation>
            <numerusform>%n minuto</numerusform>
            <numerusform>%n minutos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n seconds</source>
        <translation>
            <numerusform>%n segundo</numerusform>
            <numerusform>%n segundos</numerusform>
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
        <translation>Sin definir</translation>
    </message>
    <message>
        <source>No Time</source>
        <translation>Sin tiempo</translation>
    </message>
    <message>
        <source>Test Mode</source>
        <translation>Modo de prueba</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Desconocido</translation>
    </message>
    <message>
        <source>The &apos;Preview&apos; Aid is On</source>
        <translation>La ayuda «Vista previa» está activada</translation>
    </message>
    <message>
        <source>The &apos;Preview&apos; Aid is Off</source>
        <translation>La ayuda «Vista previa» está desactivada</translation>
    </message>
    <message>
        <source>The &apos;Disable Colour Repetition&apos; Aid is Off</source>
        <translation>La ayuda «Sin colores repetidos» está desactivada</translation>
    </message>
    <message>
        <source>The &apos;Disable Colour Repetition&apos; Aid is On</source>
        <translation>La ayuda «Sin colores repetidos» está activada</translation>
    </message>
    <message>
        <source>Four Markers, Six Colours</source>
        <translation>Cuatro fichas, seis colores</translation>
    </message>
    <message>
        <source>Four Markers, Eight Colours</source>
        <translation>Cuatro fichas, ocho colores</translation>
    </message>
    <message>
        <source>Six Markers, Six Colours</source>
        <translation>Seis fichas, seis colores</translation>
    </message>
    <message>
        <source>Six Markers, Eight Colours</source>
        <translation>Seis fichas, ocho colores</translation>
    </message>
    <message>
        <source>Two or more COLOURS are the same! All colours must be different to use this feature.</source>
        <translation>¡Dos o más COLORES son iguales! Todos los colores deben ser distintos para usar esta función.</translation>
    </message>
    <message>
        <source>Colours Error</source>
        <translation>Error de colores</translation>
    </message>
    <message>
        <source>You have selected a RESERVED colour! Reserved colours include the Huebreaker Form background colour, and dark grey. If you wish to use the former, please change the form background colour first. The latter can not be used at any time.</source>
        <translation>¡Ha elegido un color RESERVADO! Los colores reservados son el color de fondo de la ventana de Huebreaker y el gris oscuro. Para usar el primero, cambie antes el color de fondo de la ventana. El segundo no puede usarse nunca.</translation>
    </message>
    <message>
        <source>Reserved Colour(s) Error</source>
        <translation>Error de color(es) reservado(s)</translation>
    </message>
    <message>
        <source>All colours MUST be named.</source>
        <translation>Todos los colores DEBEN tener nombre.</translation>
    </message>
    <message>
        <source>Colour Naming Error</source>
        <translation>Error de nombre de color</translation>
    </message>
    <message>
        <source>Two or more colour NAMES are the same! All colour names must be different to use this feature.</source>
        <translation>¡Dos o más NOMBRES de color son iguales! Todos los nombres de color deben ser distintos para usar esta función.</translation>
    </message>
    <message>
        <source>Your colours can not be put in play during a game. Please finish or quit the current game first, then press Ok again.</source>
        <translation>Sus colores no pueden ponerse en juego durante una partida. Termine o abandone primero la partida en curso y pulse Aceptar de nuevo.</translation>
    </message>
    <message>
        <source>Game in Progress</source>
        <translation>Partida en curso</translation>
    </message>
    <message numerus="yes">
        <source>%n rows</source>
        <translation>
            <numerusform>%n fila</numerusform>
            <numerusform>%n filas</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 y %2</translation>
    </message>
    <message>
        <source>You found the code in %1.</source>
        <translation>Encontró el código en %1.</translation>
    </message>
    <message>
        <source>You did not find the code in ten rows.</source>
        <translation>No encontró el código en diez filas.</translation>
    </message>
    <message>
        <source>You quit after %1.</source>
        <translation>Abandonó tras %1.</translation>
    </message>
    <message>
        <source>Row %1 is missing from the history.</source>
        <translation>La fila %1 falta en el historial.</translation>
    </message>
    <message>
        <source>Rows %1 are missing from the history.</source>
        <translation>Las filas %1 faltan en el historial.</translation>
    </message>
    <message>
        <source>Row %1 could not have been the code.</source>
        <translation>La fila %1 no podía ser el código.</translation>
    </message>
    <message>
        <source>Rows %1 could not have been the code.</source>
        <translation>Las filas %1 no podían ser el código.</translation>
    </message>
    <message>
        <source>Every row could have been the code.</source>
        <translation>Cada fila podría haber sido el código.</translation>
    </message>
    <message>
        <source>Every other row could have been the code.</source>
        <translation>Cada una de las demás filas podría haber sido el código.</translation>
    </message>
    <message>
        <source>The solver finds this code in %1.</source>
        <translation>El solucionador encuentra este código en %1.</translation>
    </message>
    <message>
        <source>The game history cannot be written:
%1

You can play on; the games of this run are not recorded.</source>
        <translation>No se puede escribir el historial de partidas:
%1

Puede seguir jugando; las partidas de esta sesión no se registran.</translation>
    </message>
    <message>
        <source>The game history was damaged. It has been kept as
%1
and a new history has been started.</source>
        <translation>El historial de partidas estaba dañado. Se ha guardado como
%1
y se ha empezado un historial nuevo.</translation>
    </message>
    <message>
        <source>The game history was written by a newer version of Huebreaker:
%1

It is shown, but the games of this run are not recorded.</source>
        <translation>El historial de partidas lo escribió una versión más reciente de Huebreaker:
%1

Se muestra, pero las partidas de esta sesión no se registran.</translation>
    </message>
    <message>
        <source>History Error</source>
        <translation>Error del historial</translation>
    </message>
    <message>
        <source>System Default</source>
        <translation>Predeterminado del sistema</translation>
    </message>
    <message>
        <source>The new language is used from the next start of Huebreaker.</source>
        <translation>El nuevo idioma se usará a partir del próximo inicio de Huebreaker.</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>Four Markers</source>
        <translation>Cuatro fichas</translation>
    </message>
    <message>
        <source>Six Markers</source>
        <translation>Seis fichas</translation>
    </message>
    <message>
        <source>Six Colours</source>
        <translation>Seis colores</translation>
    </message>
    <message>
        <source>Eight Colours</source>
        <translation>Ocho colores</translation>
    </message>
    <message>
        <source>[Type your name here] </source>
        <translation>[Escriba aquí su nombre] </translation>
    </message>
    <message>
        <source>Colour conflict</source>
        <translation>Conflicto de color</translation>
    </message>
    <message>
        <source>The colour you have selected is already in use as a marker colour. To use this colour, first remove it as a marker colour.</source>
        <translation>El color elegido ya se usa como color de ficha. Para usar este color, quítelo primero de los colores de ficha.</translation>
    </message>
    <message>
        <source>The colour you have selected is already in use as a marker colour. Please choose again.</source>
        <translation>El color elegido ya se usa como color de ficha. Elija otro, por favor.</translation>
    </message>
    <message>
        <source>Enable this game aid?</source>
        <translation>¿Activar esta ayuda de juego?</translation>
    </message>
    <message>
        <source>Enabling this game aid significantly reduces the number of permutations available to Huebreaker in creating a hidden code! Do you really want to use this cheat?</source>
        <translation>¡Esta ayuda de juego reduce mucho el número de combinaciones de que dispone Huebreaker para crear el código oculto! ¿De verdad quiere hacer esta trampa?</translation>
    </message>
    <message>
        <source>Enabling this game aid significantly reduces the effort required to break the hidden code, assuming the number of guesses you make is not important. Do you really want to use this cheat?</source>
        <translation>Esta ayuda de juego reduce mucho el esfuerzo necesario para descifrar el código oculto, si el número de intentos no le importa. ¿De verdad quiere hacer esta trampa?</translation>
    </message>
    <message>
        <source>The help document could not be opened: no viewer for it could be started. You can open it in your web browser:

%1</source>
        <translation>No se pudo abrir el documento de ayuda: no se pudo iniciar ningún visor. Puede abrirlo en su navegador web:

%1</translation>
    </message>
    <message>
        <source>The help document could not be found. It is installed with Huebreaker as help.html.</source>
        <translation>No se encontró el documento de ayuda. Se instala con Huebreaker como help.html.</translation>
    </message>
    <message>
        <source>Huebreaker looked for it in:</source>
        <translation>Huebreaker lo buscó en:</translation>
    </message>
    <message>
        <source>Huebreaker Help</source>
        <translation>Ayuda de Huebreaker</translation>
    </message>
    <message>
        <source>A Registry Write Error has occurred. Some settings may not have been saved.</source>
        <translation>Se produjo un error al escribir la configuración. Es posible que algunos ajustes no se hayan guardado.</translation>
    </message>
    <message>
        <source>Registry Write Error</source>
        <translation>Error de escritura de la configuración</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>Cargando...</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Listo</translation>
    </message>
    <message>
        <source>Creating Configuration Set...</source>
        <translation>Creando la configuración...</translation>
    </message>
    <message>
        <source>Loading Configuration Set...</source>
        <translation>Cargando la configuración...</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>vacía</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>desconocido</translation>
    </message>
    <message>
        <source>Row %1, position %2: %3</source>
        <translation>Fila %1, posición %2: %3</translation>
    </message>
    <message>
        <source>Code position %1: %2</source>
        <translation>Posición %1 del código: %2</translation>
    </message>
    <message>
        <source>hidden</source>
        <translation>oculta</translation>
    </message>
    <message>
        <source>Row %1 marks: none yet</source>
        <translation>Fila %1, marcas: todavía ninguna</translation>
    </message>
    <message>
        <source>Row %1 marks: %2 black, %3 white</source>
        <translation>Fila %1, marcas: %2 negra(s), %3 blanca(s)</translation>
    </message>
    <message>
        <source>Game time %1</source>
        <translation>Tiempo de juego %1</translation>
    </message>
    <message>
        <source>The game history cannot be written just now:
%1

You can play on; your games are kept and written to it as soon as it can take them.</source>
        <translation>El historial de partidas no se puede escribir ahora:
%1

Puede seguir jugando; sus partidas se guardan y se escribirán en cuanto pueda recibirlas.</translation>
    </message>
    <message>
        <source>The game history is in use by another program:
%1

You can play on; your games are kept and written to it as soon as it can take them.</source>
        <translation>Otro programa está usando el historial de partidas:
%1

Puede seguir jugando; sus partidas se guardan y se escribirán en cuanto pueda recibirlas.</translation>
    </message>
    <message>
        <source>The game history is in use by another program:
%1

You can play on; the games of this run are not recorded.</source>
        <translation>Otro programa está usando el historial de partidas:
%1

Puede seguir jugando; las partidas de esta sesión no se registran.</translation>
    </message>
    <message>
        <source>A game could not be written to the game history, which no longer holds it:
%1

You can play on; the other games are recorded.</source>
        <translation>No se pudo escribir una partida en el historial de partidas, que ya no la contiene:
%1

Puede seguir jugando; las demás partidas se registran.</translation>
    </message>
    <message>
        <source>best possible</source>
        <translation>el mejor posible</translation>
    </message>
    <message>
        <source>good</source>
        <translation>bueno</translation>
    </message>
    <message>
        <source>weak</source>
        <translation>flojo</translation>
    </message>
    <message>
        <source>wasted</source>
        <translation>desperdiciado</translation>
    </message>
    <message>
        <source>Your rows gained %1 bits of the %2 needed; the solver would have needed %3.</source>
        <translation>Sus filas obtuvieron %1 bits de los %2 necesarios; el solucionador habría necesitado %3.</translation>
    </message>
    <message>
        <source>Your rows gained %1 bits of the %2 needed.</source>
        <translation>Sus filas obtuvieron %1 bits de los %2 necesarios.</translation>
    </message>
    <message>
        <source>You have been unable to break the code in ten attempts. Better luck next time!</source>
        <translation>No ha conseguido descifrar el código en diez intentos. ¡Más suerte la próxima vez!</translation>
    </message>
    <message>
        <source>Task not completed</source>
        <translation>Tarea no completada</translation>
    </message>
    <message>
        <source>[Test Mode]</source>
        <translation>[Modo de prueba]</translation>
    </message>
    <message>
        <source>Some of the settings could not be read, so the default settings are used for them.

The settings file as it was found is kept as
%1</source>
        <translation>Algunos ajustes no se pudieron leer; para ellos se usan los ajustes predeterminados.

El archivo de ajustes tal como se encontró se guarda como
%1</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ajustes</translation>
    </message>
    <message>
        <source>Row %1: %2; %3 black, %4 white</source>
        <translation>Fila %1: %2; %3 negra(s), %4 blanca(s)</translation>
    </message>
    <message>
        <source>The code was %1</source>
        <translation>El código era %1</translation>
    </message>
    <message>
        <source>Position %1: %2</source>
        <translation>Posición %1: %2</translation>
    </message>
    <message>
        <source>No game under way</source>
        <translation>Ninguna partida en curso</translation>
    </message>
    <message>
        <source>Row %1 open: %2</source>
        <translation>Fila %1 abierta: %2</translation>
    </message>
    <message>
        <source>Check on offer</source>
        <translation>Comprobar disponible</translation>
    </message>
    <message>
        <source>Check not on offer</source>
        <translation>Comprobar aún no disponible</translation>
    </message>
</context>
<context>
    <name>hb::AboutForm</name>
    <message>
        <source>About Huebreaker</source>
        <translation>Acerca de Huebreaker</translation>
    </message>
    <message>
        <source>For online updates, point your browser to:</source>
        <translation>Para actualizaciones, visite:</translation>
    </message>
    <message>
        <source>Or e-mail:</source>
        <translation>Correo:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Version </source>
        <translation>Versión </translation>
    </message>
    <message>
        <source>Compiled: </source>
        <translation>Compilado: </translation>
    </message>
</context>
<context>
    <name>hb::AnalysisForm</name>
    <message>
        <source>Row</source>
        <translation>Fila</translation>
    </message>
    <message>
        <source>Guess</source>
        <translation>Intento</translation>
    </message>
    <message>
        <source>Marks</source>
        <translation>Marcas</translation>
    </message>
    <message>
        <source>Before</source>
        <translation>Antes</translation>
    </message>
    <message>
        <source>After</source>
        <translation>Después</translation>
    </message>
    <message>
        <source>Could Be the Code</source>
        <translation>Código posible</translation>
    </message>
    <message>
        <source>Solver&apos;s Guess</source>
        <translation>Intento del solucionador</translation>
    </message>
    <message>
        <source>It Leaves</source>
        <translation>Deja</translation>
    </message>
    <message>
        <source>, colours may repeat</source>
        <translation>, colores repetibles</translation>
    </message>
    <message>
        <source>, no colour repeated</source>
        <translation>, sin colores repetidos</translation>
    </message>
    <message>
        <source>largest %1</source>
        <translation>como máximo %1</translation>
    </message>
    <message>
        <source>Game Analysis</source>
        <translation>Análisis de la partida</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Resumen</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Cerrar</translation>
    </message>
    <message>
        <source>Close this window.</source>
        <translation>Cerrar esta ventana.</translation>
    </message>
    <message>
        <source>Game not found</source>
        <translation>Partida no encontrada</translation>
    </message>
    <message>
        <source>This game is not in the history.</source>
        <translation>Esta partida no está en el historial.</translation>
    </message>
    <message>
        <source> (test mode)</source>
        <translation> (modo de prueba)</translation>
    </message>
    <message>
        <source>Code</source>
        <translation>Código</translation>
    </message>
    <message>
        <source>Row %1 guess</source>
        <translation>Intento de la fila %1</translation>
    </message>
    <message>
        <source>%1 black, %2 white</source>
        <translation>%1 negra(s), %2 blanca(s)</translation>
    </message>
    <message>
        <source>Not in the history</source>
        <translation>No está en el historial</translation>
    </message>
    <message>
        <source>Analysing row 1 of %1...</source>
        <translation>Analizando la fila 1 de %1...</translation>
    </message>
    <message>
        <source>Playing the code with the solver...</source>
        <translation>El solucionador juega el código...</translation>
    </message>
    <message>
        <source>Analysing row %1 of %2...</source>
        <translation>Analizando la fila %1 de %2...</translation>
    </message>
    <message>
        <source>Not readable</source>
        <translation>Ilegible</translation>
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
        <source>Row %1 solver&apos;s guess</source>
        <translation>Intento del solucionador en la fila %1</translation>
    </message>
    <message>
        <source>Code:</source>
        <translation>Código:</translation>
    </message>
    <message>
        <source>Row %1, codes possible before</source>
        <translation>Fila %1, códigos posibles antes</translation>
    </message>
    <message>
        <source>Row %1, codes possible after</source>
        <translation>Fila %1, códigos posibles después</translation>
    </message>
    <message>
        <source>Row %1, could be the code</source>
        <translation>Fila %1, podría ser el código</translation>
    </message>
    <message>
        <source>Row %1, what the solver&apos;s guess leaves</source>
        <translation>Fila %1, lo que deja el intento del solucionador</translation>
    </message>
    <message>
        <source>%1 position %2: %3</source>
        <translation>%1, posición %2: %3</translation>
    </message>
    <message>
        <source>Bits (Solver&apos;s)</source>
        <translation>Bits (solucionador)</translation>
    </message>
    <message>
        <source>Rows Left</source>
        <translation>Filas restantes</translation>
    </message>
    <message>
        <source>Verdict</source>
        <translation>Veredicto</translation>
    </message>
    <message>
        <source>Row %1, bits gained and the solver&apos;s</source>
        <translation>Fila %1, bits obtenidos y los del solucionador</translation>
    </message>
    <message>
        <source>Row %1, rows still needed</source>
        <translation>Fila %1, filas aún necesarias</translation>
    </message>
    <message>
        <source>Row %1, verdict</source>
        <translation>Fila %1, veredicto</translation>
    </message>
    <message>
        <source>Play on from here</source>
        <translation>Seguir desde aquí</translation>
    </message>
    <message>
        <source>Playing on from row %1...</source>
        <translation>Siguiendo desde la fila %1...</translation>
    </message>
    <message>
        <source>Row %1 solver&apos;s guess played on</source>
        <translation>Fila %1, intento del solucionador jugado después</translation>
    </message>
    <message>
        <source>Row %1: %2 black, %3 white</source>
        <translation>Fila %1: %2 negras, %3 blancas</translation>
    </message>
    <message>
        <source>The solver</source>
        <translation>El solucionador</translation>
    </message>
    <message>
        <source>Show below the selected row how the solver would play on from it.</source>
        <translation>Mostrar bajo la fila elegida cómo seguiría el solucionador desde ella.</translation>
    </message>
    <message>
        <source>colour %1</source>
        <translation>color %1</translation>
    </message>
    <message>
        <source>marks not readable</source>
        <translation>marcas ilegibles</translation>
    </message>
</context>
<context>
    <name>hb::BestTimesForm</name>
    <message>
        <source>Lit lamp</source>
        <translation>Lámpara encendida</translation>
    </message>
    <message>
        <source>Unlit lamp</source>
        <translation>Lámpara apagada</translation>
    </message>
    <message>
        <source>Huebreaker Best Times</source>
        <translation>Mejores tiempos de Huebreaker</translation>
    </message>
    <message>
        <source>Choose Game Type:</source>
        <translation>Tipo de partida:</translation>
    </message>
    <message>
        <source>[select]</source>
        <translation>[elegir]</translation>
    </message>
    <message>
        <source>Choose Game Type</source>
        <translation>Tipo de partida</translation>
    </message>
    <message>
        <source>Player Name</source>
        <translation>Jugador</translation>
    </message>
    <message>
        <source>Guesses</source>
        <translation>Intentos</translation>
    </message>
    <message>
        <source>Game Aids</source>
        <translation>Ayudas</translation>
    </message>
    <message>
        <source>Game Time</source>
        <translation>Tiempo</translation>
    </message>
    <message>
        <source>Clear This Time</source>
        <translation>Borrar este tiempo</translation>
    </message>
    <message>
        <source>Click here to remove the current best time.</source>
        <translation>Pulse aquí para borrar el mejor tiempo mostrado.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Close this window.</source>
        <translation>Cerrar esta ventana.</translation>
    </message>
</context>
<context>
    <name>hb::CommandLine</name>
    <message>
        <source>Try &apos;%1 --help&apos;.</source>
        <translation>Pruebe &apos;%1 --help&apos;.</translation>
    </message>
    <message>
        <source>Huebreaker, a code-breaking game: find the hidden code of coloured markers in ten rows.
It needs a graphical session and takes no other arguments.</source>
        <translation>Huebreaker, un juego para descifrar códigos: encuentre el código oculto de fichas de colores en diez filas.
Necesita una sesión gráfica y no admite otros argumentos.</translation>
    </message>
    <message>
        <source>Shows this help and ends.</source>
        <translation>Muestra esta ayuda y termina.</translation>
    </message>
    <message>
        <source>Shows the program&apos;s version and ends.</source>
        <translation>Muestra la versión del programa y termina.</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Argumento inesperado &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>no display: Huebreaker needs a graphical session (DISPLAY or WAYLAND_DISPLAY)</source>
        <translation>sin pantalla: Huebreaker necesita una sesión gráfica (DISPLAY o WAYLAND_DISPLAY)</translation>
    </message>
</context>
<context>
    <name>hb::CustomColoursForm</name>
    <message>
        <source>Click here to change this Custom Colour.</source>
        <translation>Pulse aquí para cambiar este color propio.</translation>
    </message>
    <message>
        <source>Colour %1</source>
        <translation>Color %1</translation>
    </message>
    <message>
        <source>(click to change) &gt;</source>
        <translation>(pulse: cambiar) &gt;</translation>
    </message>
    <message>
        <source>Colour Name &gt;</source>
        <translation>Nombre &gt;</translation>
    </message>
    <message>
        <source>Select Custom Colours</source>
        <translation>Colores propios</translation>
    </message>
    <message>
        <source>Note: Only the first six colours will be used in six-colour mode games.</source>
        <translation>Nota: las partidas de seis colores solo usan los seis primeros.</translation>
    </message>
    <message>
        <source>Enter the name you want displayed for your chosen colour here.</source>
        <translation>Escriba aquí el nombre que quiere mostrar para el color elegido.</translation>
    </message>
    <message>
        <source>Colour %1 name</source>
        <translation>Nombre del color %1</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>Close this window and ignore changes.</source>
        <translation>Cerrar esta ventana sin guardar los cambios.</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;Aceptar</translation>
    </message>
    <message>
        <source>Close this window and save changes.</source>
        <translation>Cerrar esta ventana y guardar los cambios.</translation>
    </message>
    <message>
        <source>Colour %1: %2</source>
        <translation>Color %1: %2</translation>
    </message>
</context>
<context>
    <name>hb::GameEndForm</name>
    <message>
        <source>Congratulations! You have won the game!</source>
        <translation>¡Enhorabuena! ¡Ha ganado la partida!</translation>
    </message>
    <message>
        <source>Game Statistics</source>
        <translation>Estadísticas de la partida</translation>
    </message>
    <message>
        <source>Player Name:</source>
        <translation>Jugador:</translation>
    </message>
    <message>
        <source>Number of Guesses Taken:</source>
        <translation>Número de intentos:</translation>
    </message>
    <message>
        <source>Game Time:</source>
        <translation>Tiempo de juego:</translation>
    </message>
    <message>
        <source>Game Settings</source>
        <translation>Ajustes de la partida</translation>
    </message>
    <message>
        <source>Number of Markers:</source>
        <translation>Número de fichas:</translation>
    </message>
    <message>
        <source>Number of Colours:</source>
        <translation>Número de colores:</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;Aceptar</translation>
    </message>
    <message>
        <source>Close this window.</source>
        <translation>Cerrar esta ventana.</translation>
    </message>
    <message>
        <source>Code</source>
        <translation>Código</translation>
    </message>
    <message>
        <source>Player Name</source>
        <translation>Jugador</translation>
    </message>
    <message>
        <source>Number of Guesses Taken</source>
        <translation>Número de intentos</translation>
    </message>
    <message>
        <source>Game Time</source>
        <translation>Tiempo de juego</translation>
    </message>
    <message>
        <source>Number of Markers</source>
        <translation>Número de fichas</translation>
    </message>
    <message>
        <source>Number of Colours</source>
        <translation>Número de colores</translation>
    </message>
    <message>
        <source>Code position %1: %2</source>
        <translation>Posición %1 del código: %2</translation>
    </message>
    <message>
        <source>unknown colour</source>
        <translation>color desconocido</translation>
    </message>
    <message>
        <source>Game not timed</source>
        <translation>Partida sin cronómetro</translation>
    </message>
</context>
<context>
    <name>hb::GuessChartModule</name>
    <message>
        <source>The chart cannot be shown:</source>
        <translation>No se puede mostrar el gráfico:</translation>
    </message>
</context>
<context>
    <name>hb::HistoryListModel</name>
    <message>
        <source>Won</source>
        <translation>Ganada</translation>
    </message>
    <message>
        <source>Lost</source>
        <translation>Perdida</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Abandonada</translation>
    </message>
    <message>
        <source>Abandoned</source>
        <translation>Interrumpida</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Game Type</source>
        <translation>Tipo de partida</translation>
    </message>
    <message>
        <source>Outcome</source>
        <translation>Resultado</translation>
    </message>
    <message>
        <source>Rows</source>
        <translation>Filas</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Tiempo</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Jugador</translation>
    </message>
</context>
<context>
    <name>hb::MainForm</name>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Partida</translation>
    </message>
    <message>
        <source>&amp;Start Game</source>
        <translation>&amp;Empezar partida</translation>
    </message>
    <message>
        <source>&amp;Quit Game</source>
        <translation>&amp;Abandonar partida</translation>
    </message>
    <message>
        <source>&amp;New Game Type / Player...</source>
        <translation>&amp;Nuevo tipo de partida / jugador...</translation>
    </message>
    <message>
        <source>&amp;Best Times...</source>
        <translation>&amp;Mejores tiempos...</translation>
    </message>
    <message>
        <source>S&amp;tatistics...</source>
        <translation>Es&amp;tadísticas...</translation>
    </message>
    <message>
        <source>&amp;Analyse Last Game...</source>
        <translation>Anali&amp;zar la última partida...</translation>
    </message>
    <message>
        <source>E&amp;xit Huebreaker</source>
        <translation>&amp;Salir de Huebreaker</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Opciones</translation>
    </message>
    <message>
        <source>Game &amp;Colours</source>
        <translation>&amp;Colores del juego</translation>
    </message>
    <message>
        <source>Use &amp;Defaults</source>
        <translation>Colores &amp;predeterminados</translation>
    </message>
    <message>
        <source>&amp;Select Your Own...</source>
        <translation>&amp;Elegir los suyos...</translation>
    </message>
    <message>
        <source>&amp;Form Colours</source>
        <translation>Colores de la &amp;ventana</translation>
    </message>
    <message>
        <source>&amp;Game Board</source>
        <translation>&amp;Tablero</translation>
    </message>
    <message>
        <source>&amp;Cream (Default)</source>
        <translation>&amp;Crema (predeterminado)</translation>
    </message>
    <message>
        <source>&amp;Other...</source>
        <translation>&amp;Otro...</translation>
    </message>
    <message>
        <source>&amp;Background</source>
        <translation>&amp;Fondo</translation>
    </message>
    <message>
        <source>&amp;Huebreaker Green (Default)</source>
        <translation>&amp;Verde Huebreaker (predeterminado)</translation>
    </message>
    <message>
        <source>&amp;Game Aids</source>
        <translation>A&amp;yudas de juego</translation>
    </message>
    <message>
        <source>Colour &amp;Preview</source>
        <translation>&amp;Vista previa de colores</translation>
    </message>
    <message>
        <source>Disable Colour &amp;Repetition Within the Code</source>
        <translation>&amp;Sin colores repetidos en el código</translation>
    </message>
    <message>
        <source>&amp;Miscellaneous Options</source>
        <translation>&amp;Otras opciones</translation>
    </message>
    <message>
        <source>In-Game &amp;Popup Menu (on Right-Click)</source>
        <translation>&amp;Menú contextual en la partida (clic derecho)</translation>
    </message>
    <message>
        <source>&amp;Timed Game</source>
        <translation>Partida &amp;cronometrada</translation>
    </message>
    <message>
        <source>S&amp;how Splash Screen at Startup</source>
        <translation>&amp;Pantalla de bienvenida al iniciar</translation>
    </message>
    <message>
        <source>Save &amp;Settings on Exit</source>
        <translation>&amp;Guardar la configuración al salir</translation>
    </message>
    <message>
        <source>Colour &amp;Symbols</source>
        <translation>&amp;Símbolos de color</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation>&amp;Idioma</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Ayuda</translation>
    </message>
    <message>
        <source>&amp;Help...</source>
        <translation>&amp;Ayuda...</translation>
    </message>
    <message>
        <source>&amp;About Huebreaker 2.0...</source>
        <translation>A&amp;cerca de Huebreaker 2.0...</translation>
    </message>
    <message>
        <source>Copy this colour to &amp;all boxes</source>
        <translation>Copiar este color a &amp;todas las casillas</translation>
    </message>
    <message>
        <source>Copy the &amp;last guess to this row</source>
        <translation>Copiar el ú&amp;ltimo intento a esta fila</translation>
    </message>
    <message>
        <source>Generate a &amp;random guess</source>
        <translation>Generar un intento &amp;aleatorio</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>Tablero</translation>
    </message>
    <message>
        <source>Marks</source>
        <translation>Marcas</translation>
    </message>
    <message>
        <source>Game Time:</source>
        <translation>Tiempo de juego:</translation>
    </message>
    <message>
        <source>Check</source>
        <translation>Comprobar</translation>
    </message>
    <message>
        <source>Click here to have your guess checked against the hidden code.</source>
        <translation>Haga clic aquí para comparar su intento con el código oculto.</translation>
    </message>
    <message>
        <source>Colours</source>
        <translation>Colores</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Versión %1</translation>
    </message>
    <message>
        <source>&amp;High Contrast</source>
        <translation>&amp;Alto contraste</translation>
    </message>
</context>
<context>
    <name>hb::NewGameForm</name>
    <message>
        <source>Enter your name:</source>
        <translation>Escriba su nombre:</translation>
    </message>
    <message>
        <source>Type your name here.</source>
        <translation>Escriba aquí su nombre.</translation>
    </message>
    <message>
        <source>Game size (markers per row):</source>
        <translation>Tamaño (fichas por fila):</translation>
    </message>
    <message>
        <source>[select]</source>
        <translation>[elegir]</translation>
    </message>
    <message>
        <source>Select the game size in markers per row. The default is 4.</source>
        <translation>Elija el tamaño de la partida en fichas por fila. El valor predeterminado es 4.</translation>
    </message>
    <message>
        <source>Number of available colours:</source>
        <translation>Colores disponibles:</translation>
    </message>
    <message>
        <source>Select the number of colours you wish to be available (but not necessarily included) in the hidden code. The default is 6.</source>
        <translation>Elija cuántos colores pueden aparecer (no necesariamente) en el código oculto. El valor predeterminado es 6.</translation>
    </message>
    <message>
        <source>Permutations = </source>
        <translation>Combinaciones = </translation>
    </message>
    <message>
        <source>The number of possible combinations of the hidden code.</source>
        <translation>El número de combinaciones posibles del código oculto.</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Jugar</translation>
    </message>
    <message>
        <source>Play Huebreaker!</source>
        <translation>¡Jugar a Huebreaker!</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Exit Huebreaker</source>
        <translation>Salir de Huebreaker</translation>
    </message>
</context>
<context>
    <name>hb::SplashForm</name>
    <message>
        <source>For Windows 9x</source>
        <translation>Para Windows 9x</translation>
    </message>
    <message>
        <source>Compiled: </source>
        <translation>Compilado: </translation>
    </message>
    <message>
        <source>Release </source>
        <translation>Versión </translation>
    </message>
</context>
<context>
    <name>hb::StatisticsForm</name>
    <message>
        <source>Played</source>
        <translation>Jugadas</translation>
    </message>
    <message>
        <source>Won</source>
        <translation>Ganadas</translation>
    </message>
    <message>
        <source>Win %</source>
        <translation>% ganadas</translation>
    </message>
    <message>
        <source>Current Streak</source>
        <translation>Racha actual</translation>
    </message>
    <message>
        <source>Best Streak</source>
        <translation>Mejor racha</translation>
    </message>
    <message>
        <source>Average Guesses</source>
        <translation>Intentos de media</translation>
    </message>
    <message>
        <source>Average Time</source>
        <translation>Tiempo medio</translation>
    </message>
    <message>
        <source>Export Games</source>
        <translation>Exportar las partidas</translation>
    </message>
    <message>
        <source>CSV files (*.csv);;All files (*)</source>
        <translation>Archivos CSV (*.csv);;Todos los archivos (*)</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Estadísticas</translation>
    </message>
    <message>
        <source>Choose Game Type:</source>
        <translation>Tipo de partida:</translation>
    </message>
    <message>
        <source>All Game Types</source>
        <translation>Todos los tipos</translation>
    </message>
    <message>
        <source>Choose Player:</source>
        <translation>Jugador:</translation>
    </message>
    <message>
        <source>Rows of won games, and games lost</source>
        <translation>Filas de las partidas ganadas, y partidas perdidas</translation>
    </message>
    <message>
        <source>Lost</source>
        <extracomment>The chart&apos;s last bar, under the rows 1 to 10: as short as they are.</extracomment>
        <translation>Per.</translation>
    </message>
    <message>
        <source>Games</source>
        <translation>Partidas</translation>
    </message>
    <message>
        <source>Export...</source>
        <translation>Exportar...</translation>
    </message>
    <message>
        <source>Save the games listed as a CSV file.</source>
        <translation>Guardar las partidas de la lista en un archivo CSV.</translation>
    </message>
    <message>
        <source>Analyse...</source>
        <translation>Analizar...</translation>
    </message>
    <message>
        <source>Go through the selected game row by row.</source>
        <translation>Recorrer la partida elegida fila por fila.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Close this window.</source>
        <translation>Cerrar esta ventana.</translation>
    </message>
    <message>
        <source>All Players</source>
        <translation>Todos los jugadores</translation>
    </message>
    <message>
        <source>The games could not be written to
%1
(%2).</source>
        <translation>No se pudieron escribir las partidas en
%1
(%2).</translation>
    </message>
    <message>
        <source>Games won in %1: %2</source>
        <translation>Partidas ganadas en %1: %2</translation>
    </message>
    <message>
        <source>in %1: %2</source>
        <translation>en %1: %2</translation>
    </message>
    <message>
        <source>No games won</source>
        <translation>Ninguna partida ganada</translation>
    </message>
    <message>
        <source>games lost: %1</source>
        <translation>partidas perdidas: %1</translation>
    </message>
    <message>
        <source>%1, %2 to %3</source>
        <translation>%1, del %2 al %3</translation>
    </message>
    <message>
        <source>Fewest rows: %1    Fastest time: %2    Longest winning streak: %3</source>
        <translation>Menos filas: %1    Mejor tiempo: %2    Racha de victorias más larga: %3</translation>
    </message>
    <message>
        <source>Aids</source>
        <translation>Ayudas</translation>
    </message>
    <message>
        <source>Any</source>
        <translation>Todas</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Ninguna</translation>
    </message>
    <message>
        <source>Preview Only</source>
        <translation>Solo vista previa</translation>
    </message>
    <message>
        <source>No Repeats Only</source>
        <translation>Solo sin repetición</translation>
    </message>
    <message>
        <source>Both</source>
        <translation>Ambas</translation>
    </message>
    <message>
        <source>Dates</source>
        <translation>Fechas</translation>
    </message>
    <message>
        <source>All Time</source>
        <translation>Desde siempre</translation>
    </message>
    <message>
        <source>Last 7 Days</source>
        <translation>Últimos 7 días</translation>
    </message>
    <message>
        <source>Last 30 Days</source>
        <translation>Últimos 30 días</translation>
    </message>
    <message>
        <source>This Year</source>
        <translation>Este año</translation>
    </message>
    <message>
        <source>Records:</source>
        <translation>Récords:</translation>
    </message>
    <message>
        <source>Delete...</source>
        <translation>Eliminar...</translation>
    </message>
    <message>
        <source>Delete the selected games from the history.</source>
        <translation>Eliminar del historial las partidas elegidas.</translation>
    </message>
    <message>
        <source>Delete the selected game from the history?</source>
        <translation>¿Eliminar del historial la partida elegida?</translation>
    </message>
    <message numerus="yes">
        <source>Delete the %n selected games from the history?</source>
        <translation>
            <numerusform>¿Eliminar del historial la partida elegida (%n)?</numerusform>
            <numerusform>¿Eliminar del historial las %n partidas elegidas?</numerusform>
        </translation>
    </message>
    <message>
        <source>This cannot be undone.</source>
        <translation>No se puede deshacer.</translation>
    </message>
    <message>
        <source>The games could not be deleted from the history.</source>
        <translation>No se pudieron eliminar las partidas del historial.</translation>
    </message>
    <message>
        <source>No games played</source>
        <translation>Ninguna partida jugada</translation>
    </message>
    <message>
        <source>Win % over the last 20 games, from game %1 to game %2: %3 at first, %4 at last, lowest %5, highest %6</source>
        <translation>% ganadas en las últimas 20 partidas, de la partida %1 a la partida %2: %3 al principio, %4 al final, mínimo %5, máximo %6</translation>
    </message>
    <message>
        <source>average rows: no games won</source>
        <translation>filas de media: ninguna partida ganada</translation>
    </message>
    <message>
        <source>average rows of won games: %1 at first, %2 at last, lowest %3, highest %4</source>
        <translation>filas de las partidas ganadas de media: %1 al principio, %2 al final, mínimo %3, máximo %4</translation>
    </message>
    <message>
        <source>Last 20 games: win % and average rows</source>
        <translation>Últimas 20 partidas: % ganadas y filas de media</translation>
    </message>
    <message>
        <source>Average rows of won games</source>
        <translation>Filas de las partidas ganadas de media</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>no es un archivo normal</translation>
    </message>
</context>
<context>
    <name>hb::Translations</name>
    <message>
        <source>d MMMM yyyy</source>
        <extracomment>How a day of the year is written, in the codes of QDate::toString: &quot;d MMMM yyyy&quot; is 18 August 1999.</extracomment>
        <translation>d &apos;de&apos; MMMM &apos;de&apos; yyyy</translation>
    </message>
</context>
<context>
    <name>hb::WelcomeForm</name>
    <message>
        <source>This is the first time you&apos;ve played Huebreaker</source>
        <translation>Es la primera vez que juega a Huebreaker</translation>
    </message>
    <message>
        <source>&amp;Continue</source>
        <translation>&amp;Continuar</translation>
    </message>
    <message>
        <source>Welcome to Huebreaker </source>
        <translation>¡Bienvenido a Huebreaker </translation>
    </message>
    <message>
        <source>! If you enjoy using this program, I&apos;d appreciate hearing from you. Any comments at all are welcome - criticism or compliment. My contact details are listed on the &apos;About&apos; screen (from the Help menu).</source>
        <translation>! Si le gusta este programa, me encantaría saber de usted. Cualquier comentario es bienvenido, sea crítica o elogio. Mis datos de contacto están en la ventana «Acerca de» (menú Ayuda).</translation>
    </message>
    <message>
        <source>Enjoy the game!</source>
        <translation>¡Que disfrute del juego!</translation>
    </message>
</context>
</TS>
