<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
    <context>
        <name>AboutDialog</name>
        <message>
            <source>Reelbox is a database for your DVD collection. It is easy to use, shows no advertisements and is free for anyone to use. Ideas and reports are welcome: please write to its author.</source>
            <translation>Reelbox ist eine Datenbank für Ihre DVD-Sammlung. Sie ist einfach zu bedienen, zeigt keine Werbung und darf von jedem kostenlos genutzt werden. Ideen und Fehlerberichte sind willkommen: Schreiben Sie bitte dem Autor.</translation>
        </message>
        <message>
            <source>Written by the Reelbox developers.</source>
            <translation>Geschrieben von den Reelbox-Entwicklern.</translation>
        </message>
        <message>
            <source>Warning: You can only use this program if you agree not to hold me (or anyone I know or anyone they know) responsible if it crashes your computer (or affects it in some other way), steals your dog, shaves your cat, or takes all of your blue smarties.</source>
            <translation>Warnung: Sie dürfen dieses Programm nur benutzen, wenn Sie mich (oder irgendjemanden, den ich kenne, oder irgendjemanden, den diese kennen) nicht dafür verantwortlich machen, wenn es Ihren Computer abstürzen lässt (oder ihn auf andere Weise beeinträchtigt), Ihren Hund stiehlt, Ihre Katze rasiert oder Ihnen alle blauen Smarties wegnimmt.</translation>
        </message>
        <message>
            <source>Thanks to everyone who tried the early versions of Reelbox and sent in their ideas and reports.</source>
            <translation>Dank an alle, die die frühen Versionen von Reelbox ausprobiert und ihre Ideen und Berichte eingesandt haben.</translation>
        </message>
        <message>
            <source>System Information Is Unavailable At This Time</source>
            <translation>Systeminformationen sind zurzeit nicht verfügbar</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>OK</translation>
        </message>
        <message>
            <source>&amp;System Info...</source>
            <translation>&amp;Systeminformationen...</translation>
        </message>
        <message>
            <source>About %1</source>
            <translation>Über %1</translation>
        </message>
        <message>
            <source>Collection: %1</source>
            <translation>Sammlung: %1</translation>
        </message>
        <message>
            <source>Version %1.%2.%3</source>
            <translation>Version %1.%2.%3</translation>
        </message>
    </context>
    <context>
        <name>AccessDatabase</name>
        <message>
            <source>The Access database '%1' cannot be read: it is encrypted, protected by a password or damaged.</source>
            <translation>Die Access-Datenbank „%1“ kann nicht gelesen werden: Sie ist verschlüsselt, durch ein Kennwort geschützt oder beschädigt.</translation>
        </message>
    </context>
    <context>
        <name>AccessFileCheck</name>
        <message>
            <source>The file '%1' does not exist.</source>
            <translation>Die Datei „%1“ existiert nicht.</translation>
        </message>
        <message>
            <source>The file '%1' cannot be read: %2</source>
            <translation>Die Datei „%1“ kann nicht gelesen werden: %2</translation>
        </message>
        <message>
            <source>The file '%1' is empty.</source>
            <translation>Die Datei „%1“ ist leer.</translation>
        </message>
        <message>
            <source>The file '%1' is not an Access database.</source>
            <translation>Die Datei „%1“ ist keine Access-Datenbank.</translation>
        </message>
        <message>
            <source>The Access database '%1' is cut short (damaged or not copied whole).</source>
            <translation>Die Access-Datenbank „%1“ ist unvollständig (beschädigt oder nicht ganz kopiert).</translation>
        </message>
    </context>
    <context>
        <name>AccessTableReader</name>
        <message>
            <source>The Access database '%1' has no table '%2'.</source>
            <translation>Die Access-Datenbank „%1“ hat keine Tabelle „%2“.</translation>
        </message>
        <message>
            <source>The value of column '%1' in row %2 of the table '%3' is too long to read (more than %4 KB).</source>
            <translation>Der Wert der Spalte „%1“ in Zeile %2 der Tabelle „%3“ ist zu lang zum Lesen (mehr als %4 KB).</translation>
        </message>
    </context>
    <context>
        <name>Backup</name>
        <message>
            <source>Could not remove the old backups %1.</source>
            <translation>Die alten Sicherungen %1 konnten nicht entfernt werden.</translation>
        </message>
        <message>
            <source>Could not back up the collection. %1</source>
            <translation>Die Sammlung konnte nicht gesichert werden. %1</translation>
        </message>
        <message>
            <source>The copy is incomplete.</source>
            <translation>Die Kopie ist unvollständig.</translation>
        </message>
        <message>
            <source>Could not create the folder '%1'.</source>
            <translation>Der Ordner „%1“ konnte nicht angelegt werden.</translation>
        </message>
        <message>
            <source>The collection could not be checked: %1</source>
            <translation>Die Sammlung konnte nicht geprüft werden: %1</translation>
        </message>
        <message>
            <source>The collection is damaged:
%1</source>
            <translation>Die Sammlung ist beschädigt:
%1</translation>
        </message>
        <message>
            <source>The collection kept changing while it was being copied.</source>
            <translation>Die Sammlung hat sich während des Kopierens ständig geändert.</translation>
        </message>
        <message>
            <source>The collection stayed locked by another program.</source>
            <translation>Die Sammlung blieb durch ein anderes Programm gesperrt.</translation>
        </message>
        <message>
            <source>Could not create '%1': %2</source>
            <translation>„%1“ konnte nicht angelegt werden: %2</translation>
        </message>
        <message>
            <source>Could not write '%1': %2</source>
            <translation>„%1“ konnte nicht geschrieben werden: %2</translation>
        </message>
        <message>
            <source>Could not read '%1': %2</source>
            <translation>„%1“ konnte nicht gelesen werden: %2</translation>
        </message>
        <message>
            <source>Could not name '%1': %2</source>
            <translation>„%1“ konnte nicht benannt werden: %2</translation>
        </message>
        <message>
            <source>Could not rename '%1': %2</source>
            <translation>„%1“ konnte nicht umbenannt werden: %2</translation>
        </message>
        <message>
            <source>The backup was not restored. %1</source>
            <translation>Die Sicherung wurde nicht wiederhergestellt. %1</translation>
        </message>
        <message>
            <source>Could not read the collection.</source>
            <translation>Die Sammlung konnte nicht gelesen werden.</translation>
        </message>
        <message>
            <source>Could not remove the old journal.</source>
            <translation>Das alte Journal konnte nicht entfernt werden.</translation>
        </message>
        <message>
            <source>'%1' is damaged or unreadable.
%2</source>
            <translation>„%1“ ist beschädigt oder nicht lesbar.
%2</translation>
        </message>
        <message>
            <source>The collection is in use by another program (%1).</source>
            <translation>Die Sammlung wird von einem anderen Programm verwendet (%1).</translation>
        </message>
    </context>
    <context>
        <name>BackupCommands</name>
        <message>
            <source>&amp;Back Up Now</source>
            <translation>Jetzt &amp;sichern</translation>
        </message>
        <message>
            <source>&amp;Restore from Backup...</source>
            <translation>Aus Sicherung &amp;wiederherstellen...</translation>
        </message>
        <message>
            <source>Backing up the collection...</source>
            <translation>Die Sammlung wird gesichert...</translation>
        </message>
        <message>
            <source>Backing up the collection: page %1 of %2</source>
            <translation>Die Sammlung wird gesichert: Seite %1 von %2</translation>
        </message>
        <message>
            <source>The collection was backed up to
%1</source>
            <translation>Die Sammlung wurde gesichert nach
%1</translation>
        </message>
        <message>
            <source>Back Up Now</source>
            <translation>Jetzt sichern</translation>
        </message>
        <message>
            <source>Restore from Backup</source>
            <translation>Aus Sicherung wiederherstellen</translation>
        </message>
        <message>
            <source>The backup was restored.</source>
            <translation>Die Sicherung wurde wiederhergestellt.</translation>
        </message>
        <message>
            <source>The backup was restored. The collection as it was is kept as the backup
%1</source>
            <translation>Die Sicherung wurde wiederhergestellt. Der bisherige Stand der Sammlung bleibt als Sicherung erhalten:
%1</translation>
        </message>
        <message>
            <source>The collection has no backups yet.</source>
            <translation>Für die Sammlung gibt es noch keine Sicherungen.</translation>
        </message>
        <message>
            <source>Restore the backup taken %1? The collection as it is now is kept as a backup.</source>
            <translation>Die Sicherung vom %1 wiederherstellen? Der jetzige Stand der Sammlung bleibt als Sicherung erhalten.</translation>
        </message>
        <message>
            <source>Damaged Collection</source>
            <translation>Beschädigte Sammlung</translation>
        </message>
        <message>
            <source>None of its backups passes the check.</source>
            <translation>Keine ihrer Sicherungen besteht die Prüfung.</translation>
        </message>
        <message>
            <source>The newest backup that passes the check was taken %1. The damaged file is kept as a backup.

Restore it?</source>
            <translation>Die neueste Sicherung, die die Prüfung besteht, stammt vom %1. Die beschädigte Datei bleibt als Sicherung erhalten.

Diese Sicherung wiederherstellen?</translation>
        </message>
        <message>
            <source>The collection has not changed since the backup of %1.</source>
            <translation>Die Sammlung hat sich seit der Sicherung vom %1 nicht geändert.</translation>
        </message>
        <message>
            <source>The collection is damaged, and this backup holds the damage too.</source>
            <translation>Die Sammlung ist beschädigt, und diese Sicherung enthält die Schäden ebenfalls.</translation>
        </message>
        <message>
            <source>The newest backup that passes the check, taken %1, is kept.</source>
            <translation>Die neueste Sicherung, die die Prüfung besteht (vom %1), bleibt erhalten.</translation>
        </message>
    </context>
    <context>
        <name>BackupSettingsDialog</name>
        <message>
            <source>Backup Settings</source>
            <translation>Sicherungseinstellungen</translation>
        </message>
        <message>
            <source>Newest backups kept</source>
            <translation>Behaltene neueste Sicherungen</translation>
        </message>
        <message>
            <source>&amp;Keep the newest backups:</source>
            <translation>&amp;Neueste Sicherungen behalten:</translation>
        </message>
        <message>
            <source>Besides these, the oldest backup of each of the last 7 days and of each of the last 8 weeks is kept.</source>
            <translation>Außerdem bleibt die älteste Sicherung jedes der letzten 7 Tage und jeder der letzten 8 Wochen erhalten.</translation>
        </message>
    </context>
    <context>
        <name>ChartFiles</name>
        <message>
            <source>The chart could not be saved as "%1": %2</source>
            <translation>Das Diagramm konnte nicht als „%1“ gespeichert werden: %2</translation>
        </message>
    </context>
    <context>
        <name>ChartPanel</name>
        <message>
            <source>Save Chart...</source>
            <translation>Diagramm speichern...</translation>
        </message>
        <message>
            <source>Copy Chart</source>
            <translation>Diagramm kopieren</translation>
        </message>
        <message>
            <source>%1, chart</source>
            <translation>%1, Diagramm</translation>
        </message>
        <message>
            <source>%1, table</source>
            <translation>%1, Tabelle</translation>
        </message>
        <message>
            <source>The numbers of the chart "%1". Enter shows the row's DVDs in the main window.</source>
            <translation>Die Zahlen des Diagramms „%1“. Die Eingabetaste zeigt die DVDs der Zeile im Hauptfenster.</translation>
        </message>
        <message>
            <source>Save the chart "%1"</source>
            <translation>Das Diagramm „%1“ speichern</translation>
        </message>
        <message>
            <source>Copy the chart "%1"</source>
            <translation>Das Diagramm „%1“ kopieren</translation>
        </message>
        <message>
            <source>Save Chart</source>
            <translation>Diagramm speichern</translation>
        </message>
        <message>
            <source>PNG Picture (*.png);;SVG Drawing (*.svg)</source>
            <translation>PNG-Bild (*.png);;SVG-Zeichnung (*.svg)</translation>
        </message>
        <message>
            <source>&amp;Save Chart...</source>
            <translation>Diagramm &amp;speichern...</translation>
        </message>
        <message>
            <source>&amp;Copy Chart</source>
            <translation>Diagramm &amp;kopieren</translation>
        </message>
    </context>
    <context>
        <name>ChosenPicture</name>
        <message>
            <source>The picture "%1" was not stored: %2.</source>
            <translation>Das Bild „%1“ wurde nicht gespeichert: %2.</translation>
        </message>
    </context>
    <context>
        <name>CollectionCheck</name>
        <message>
            <source>The file '%1' is an Access database, not a Reelbox collection, so it cannot be opened. To bring its DVDs into a collection, open the collection and use File &gt; Import... on this file.</source>
            <translation>Die Datei „%1“ ist eine Access-Datenbank und keine Reelbox-Sammlung und kann daher nicht geöffnet werden. Um ihre DVDs in eine Sammlung zu übernehmen, öffnen Sie die Sammlung und wählen Sie Datei &gt; Importieren... und diese Datei.</translation>
        </message>
    </context>
    <context>
        <name>CollectionCommands</name>
        <message>
            <source>Reelbox collections (*.mdb);;All files (*)</source>
            <translation>Reelbox-Sammlungen (*.mdb);;Alle Dateien (*)</translation>
        </message>
        <message>
            <source>Collection file</source>
            <translation>Sammlungsdatei</translation>
        </message>
        <message>
            <source>New &amp;Collection...</source>
            <translation>Neue Sa&amp;mmlung...</translation>
        </message>
        <message>
            <source>&amp;Open Collection...</source>
            <translation>Sammlung ö&amp;ffnen...</translation>
        </message>
        <message>
            <source>Open Collection</source>
            <translation>Sammlung öffnen</translation>
        </message>
        <message>
            <source>New Collection</source>
            <translation>Neue Sammlung</translation>
        </message>
        <message>
            <source>New Collection.mdb</source>
            <translation>Neue Sammlung.mdb</translation>
        </message>
        <message>
            <source>%1 already exists. A new collection never replaces a file: choose another name.</source>
            <translation>%1 existiert bereits. Eine neue Sammlung ersetzt nie eine Datei: Wählen Sie einen anderen Namen.</translation>
        </message>
        <message>
            <source>The collection %1 no longer exists. It has been taken off the list of recent collections.</source>
            <translation>Die Sammlung %1 existiert nicht mehr. Sie wurde aus der Liste der zuletzt geöffneten Sammlungen entfernt.</translation>
        </message>
    </context>
    <context>
        <name>CollectionLocation</name>
        <message>
            <source>Could not find a data folder for your collection.</source>
            <translation>Für Ihre Sammlung wurde kein Datenordner gefunden.</translation>
        </message>
        <message>
            <source>Your collection %1 is beside the program, in a folder you cannot write. Reelbox writes every change to the collection and keeps a journal file beside it, so it cannot use it there. Make the folder writable, or copy the program folder to a place you can write, then start Reelbox again.</source>
            <translation>Ihre Sammlung %1 liegt neben dem Programm in einem Ordner, in den Sie nicht schreiben dürfen. Reelbox schreibt jede Änderung in die Sammlung und legt daneben eine Journaldatei an, daher kann es sie dort nicht verwenden. Machen Sie den Ordner beschreibbar oder kopieren Sie den Programmordner an einen Ort, an dem Sie schreiben dürfen, und starten Sie Reelbox dann erneut.</translation>
        </message>
    </context>
    <context>
        <name>ColumnMappingEditor</name>
        <message>
            <source>(skip)</source>
            <translation>(überspringen)</translation>
        </message>
        <message>
            <source>%1 now comes from the column "%2"; the column "%3" is skipped.</source>
            <translation>%1 kommt jetzt aus der Spalte „%2“; die Spalte „%3“ wird übersprungen.</translation>
        </message>
    </context>
    <context>
        <name>CommandLine</name>
        <message>
            <source>Only one collection file can be opened.</source>
            <translation>Es kann nur eine Sammlungsdatei geöffnet werden.</translation>
        </message>
        <message>
            <source>Try "reelbox --help".</source>
            <translation>Versuchen Sie „reelbox --help“.</translation>
        </message>
        <message>
            <source>Reelbox, a catalogue of your DVD collection.</source>
            <translation>Reelbox, ein Katalog Ihrer DVD-Sammlung.</translation>
        </message>
        <message>
            <source>Shows this help and ends.</source>
            <translation>Zeigt diese Hilfe an und beendet das Programm.</translation>
        </message>
        <message>
            <source>Shows the version and ends.</source>
            <translation>Zeigt die Version an und beendet das Programm.</translation>
        </message>
        <message>
            <source>The collection file to open instead of your own.</source>
            <translation>Die Sammlungsdatei, die statt Ihrer eigenen geöffnet wird.</translation>
        </message>
    </context>
    <context>
        <name>Connection</name>
        <message>
            <source>Could not find file '%1'.</source>
            <translation>Die Datei „%1“ wurde nicht gefunden.</translation>
        </message>
        <message>
            <source>The database file '%1' is read-only. Reelbox needs to write every change to it.</source>
            <translation>Die Datenbankdatei „%1“ ist schreibgeschützt. Reelbox muss jede Änderung in sie schreiben.</translation>
        </message>
        <message>
            <source>Could not open the database '%1': %2</source>
            <translation>Die Datenbank „%1“ konnte nicht geöffnet werden: %2</translation>
        </message>
        <message>
            <source>The database is not open.</source>
            <translation>Die Datenbank ist nicht geöffnet.</translation>
        </message>
        <message>
            <source>The name of the collection file '%1' is too long. Reelbox writes every change through a journal file beside it, named after it with "-journal" added, and that name would be longer than the %2 bytes a file name may have here. Give the file a shorter name.</source>
            <translation>Der Name der Sammlungsdatei „%1“ ist zu lang. Reelbox schreibt jede Änderung über eine Journaldatei daneben, die ihren Namen mit angehängtem „-journal“ trägt, und dieser Name wäre länger als die %2 Bytes, die ein Dateiname hier haben darf. Geben Sie der Datei einen kürzeren Namen.</translation>
        </message>
    </context>
    <context>
        <name>CoverFile</name>
        <message>
            <source>it is not a picture that can be read</source>
            <translation>es ist kein lesbares Bild</translation>
        </message>
        <message>
            <source>the picture cannot be converted to JPEG</source>
            <translation>das Bild kann nicht in JPEG umgewandelt werden</translation>
        </message>
        <message>
            <source>The picture '%1' cannot be used as a cover: %2</source>
            <translation>Das Bild „%1“ kann nicht als Cover verwendet werden: %2</translation>
        </message>
        <message>
            <source>the picture is cut short</source>
            <translation>das Bild ist unvollständig</translation>
        </message>
        <message>
            <source>the picture cannot be read</source>
            <translation>das Bild kann nicht gelesen werden</translation>
        </message>
    </context>
    <context>
        <name>CsvReader</name>
        <message>
            <source>The file '%1' is empty.</source>
            <translation>Die Datei „%1“ ist leer.</translation>
        </message>
        <message>
            <source>The file '%1' holds binary data (NUL characters), not text.</source>
            <translation>Die Datei „%1“ enthält Binärdaten (NUL-Zeichen), keinen Text.</translation>
        </message>
        <message>
            <source>Column %1</source>
            <translation>Spalte %1</translation>
        </message>
        <message>
            <source>Line %1 of the file '%2' has %3 fields, more than the %4 columns of the first line.</source>
            <translation>Zeile %1 der Datei „%2“ hat %3 Felder, mehr als die %4 Spalten der ersten Zeile.</translation>
        </message>
        <message>
            <source>The field starting on line %1 of the file '%2' is larger than 10 MB.</source>
            <translation>Das Feld ab Zeile %1 der Datei „%2“ ist größer als 10 MB.</translation>
        </message>
        <message>
            <source>The quoted field starting on line %1 of the file '%2' has no closing quote.</source>
            <translation>Dem Feld in Anführungszeichen ab Zeile %1 der Datei „%2“ fehlt das schließende Anführungszeichen.</translation>
        </message>
    </context>
    <context>
        <name>CurrentDisc</name>
        <message>
            <source>Front Cover</source>
            <translation>Vorderseite</translation>
        </message>
        <message>
            <source>Back Cover</source>
            <translation>Rückseite</translation>
        </message>
        <message>
            <source>Error: Your database seems to be corrupted, a record could not be found for ID: %1</source>
            <translation>Fehler: Ihre Datenbank scheint beschädigt zu sein, für die ID %1 wurde kein Datensatz gefunden</translation>
        </message>
        <message>
            <source>Error: Your database seems to be corrupted, a record was found for ID: -1 </source>
            <translation>Fehler: Ihre Datenbank scheint beschädigt zu sein, für die ID -1 wurde ein Datensatz gefunden </translation>
        </message>
        <message>
            <source>Error: Your database seems to be corrupted, no records found for clsDVD.setLatestDVD</source>
            <translation>Fehler: Ihre Datenbank scheint beschädigt zu sein, für clsDVD.setLatestDVD wurden keine Datensätze gefunden</translation>
        </message>
        <message>
            <source>Operation is not allowed when the object is closed.</source>
            <translation>Der Vorgang ist bei geschlossenem Objekt nicht zulässig.</translation>
        </message>
    </context>
    <context>
        <name>CutTexts</name>
        <message>
            <source>The spreadsheet was written, but a cell holds at most %1 characters. Texts cut to fit: %2.</source>
            <translation>Die Tabelle wurde geschrieben, aber eine Zelle fasst höchstens %1 Zeichen. Gekürzte Texte: %2.</translation>
        </message>
        <message>
            <source>"%1" (%2)</source>
            <translation>„%1“ (%2)</translation>
        </message>
        <message>
            <source>... and %1 more.</source>
            <translation>... und %1 weitere.</translation>
        </message>
    </context>
    <context>
        <name>DVDListPrinter</name>
        <message>
            <source>DVD List</source>
            <translation>DVD-Liste</translation>
        </message>
    </context>
    <context>
        <name>DamagedStartUp</name>
        <message>
            <source>The collection file is damaged. Its newest backup that passes the check was taken %1. The damaged file is kept as a backup.

Restore it?</source>
            <translation>Die Sammlungsdatei ist beschädigt. Ihre neueste Sicherung, die die Prüfung besteht, stammt vom %1. Die beschädigte Datei bleibt als Sicherung erhalten.

Diese Sicherung wiederherstellen?</translation>
        </message>
    </context>
    <context>
        <name>DecodedFile</name>
        <message>
            <source>The file '%1' does not exist.</source>
            <translation>Die Datei „%1“ existiert nicht.</translation>
        </message>
        <message>
            <source>The file '%1' cannot be read: %2</source>
            <translation>Die Datei „%1“ kann nicht gelesen werden: %2</translation>
        </message>
        <message>
            <source>The file '%1' is empty.</source>
            <translation>Die Datei „%1“ ist leer.</translation>
        </message>
        <message>
            <source>The encoding '%1' asked for '%2' is not known.</source>
            <translation>Die für „%2“ gewählte Kodierung „%1“ ist unbekannt.</translation>
        </message>
        <message>
            <source>The file '%1' is not text in the encoding %2.</source>
            <translation>Die Datei „%1“ ist kein Text in der Kodierung %2.</translation>
        </message>
    </context>
    <context>
        <name>DetailsColumns</name>
        <message>
            <source>Title</source>
            <translation>Titel</translation>
        </message>
        <message>
            <source>Year</source>
            <translation>Jahr</translation>
        </message>
        <message>
            <source>Genre</source>
            <translation>Genre</translation>
        </message>
        <message>
            <source>Director</source>
            <translation>Regie</translation>
        </message>
        <message>
            <source>Running Time</source>
            <translation>Laufzeit</translation>
        </message>
        <message>
            <source>Rating</source>
            <translation>Altersfreigabe</translation>
        </message>
        <message>
            <source>Region</source>
            <translation>Region</translation>
        </message>
        <message>
            <source>Review</source>
            <translation>Bewertung</translation>
        </message>
        <message>
            <source>Cost</source>
            <translation>Preis</translation>
        </message>
        <message>
            <source>Date Purchased</source>
            <translation>Kaufdatum</translation>
        </message>
        <message>
            <source>Current Location</source>
            <translation>Aktueller Standort</translation>
        </message>
    </context>
    <context>
        <name>DetailsTable</name>
        <message>
            <source>Details</source>
            <translation>Details</translation>
        </message>
    </context>
    <context>
        <name>DetailsView</name>
        <message>
            <source>&amp;View</source>
            <translation>&amp;Ansicht</translation>
        </message>
        <message>
            <source>&amp;Tree</source>
            <translation>&amp;Baum</translation>
        </message>
        <message>
            <source>&amp;Details</source>
            <translation>&amp;Details</translation>
        </message>
        <message>
            <source>&amp;Columns</source>
            <translation>&amp;Spalten</translation>
        </message>
        <message>
            <source>&amp;Sort By</source>
            <translation>S&amp;ortieren nach</translation>
        </message>
        <message>
            <source>Pages &amp;Beside</source>
            <translation>Seiten da&amp;neben</translation>
        </message>
        <message>
            <source>Pages Be&amp;low</source>
            <translation>Seiten dar&amp;unter</translation>
        </message>
    </context>
    <context>
        <name>DiscFieldTable</name>
        <message>
            <source>Fields read from the disc</source>
            <translation>Von der Disc gelesene Felder</translation>
        </message>
        <message>
            <source>Field</source>
            <translation>Feld</translation>
        </message>
        <message>
            <source>On the DVD</source>
            <translation>Bei der DVD</translation>
        </message>
        <message>
            <source>On the disc</source>
            <translation>Auf der Disc</translation>
        </message>
    </context>
    <context>
        <name>DiscSourceList</name>
        <message>
            <source>no disc</source>
            <translation>keine Disc</translation>
        </message>
        <message>
            <source>an audio CD</source>
            <translation>eine Audio-CD</translation>
        </message>
        <message>
            <source>not a DVD</source>
            <translation>keine DVD</translation>
        </message>
        <message>
            <source>a DVD</source>
            <translation>eine DVD</translation>
        </message>
        <message>
            <source>Drives</source>
            <translation>Laufwerke</translation>
        </message>
        <message>
            <source>%1: %2</source>
            <translation>%1: %2</translation>
        </message>
    </context>
    <context>
        <name>DiscStore</name>
        <message>
            <source>Could not read the picture file '%1': %2</source>
            <translation>Die Bilddatei „%1“ konnte nicht gelesen werden: %2</translation>
        </message>
        <message>
            <source>The change could not be saved: another program has changed or deleted this DVD since it was read. Row cannot be located for updating.</source>
            <translation>Die Änderung konnte nicht gespeichert werden: Ein anderes Programm hat diese DVD seit dem Lesen geändert oder gelöscht. Die zu ändernde Zeile wurde nicht gefunden.</translation>
        </message>
        <message>
            <source>The DVD could not be deleted: another program has changed or deleted it since it was read. Row cannot be located for deletion.</source>
            <translation>Die DVD konnte nicht gelöscht werden: Ein anderes Programm hat sie seit dem Lesen geändert oder gelöscht. Die zu löschende Zeile wurde nicht gefunden.</translation>
        </message>
    </context>
    <context>
        <name>DiscTree</name>
        <message>
            <source>DVD Collection</source>
            <translation>DVD-Sammlung</translation>
        </message>
        <message>
            <source>DVD Collection (%1)</source>
            <translation>DVD-Sammlung (%1)</translation>
        </message>
        <message>
            <source>DVD Collection (%1 of %2)</source>
            <translation>DVD-Sammlung (%1 von %2)</translation>
        </message>
        <message>
            <source>lent to %1</source>
            <translation>verliehen an %1</translation>
        </message>
        <message>
            <source>wanted, not owned</source>
            <translation>gewünscht, nicht im Besitz</translation>
        </message>
        <message>
            <source>%1, %2 wanted</source>
            <translation>%1, %2 gewünscht</translation>
        </message>
    </context>
    <context>
        <name>DuplicateTitle</name>
        <message>
            <source>A DVD titled "%1" is already in the collection. Add another one?</source>
            <translation>Eine DVD mit dem Titel „%1“ ist bereits in der Sammlung. Noch eine hinzufügen?</translation>
        </message>
        <message>
            <source>Add DVD</source>
            <translation>DVD hinzufügen</translation>
        </message>
    </context>
    <context>
        <name>DvdReader</name>
        <message>
            <source>The disc holds no title to play.</source>
            <translation>Die Disc enthält keinen abspielbaren Titel.</translation>
        </message>
        <message>
            <source>The image "%1" is cut short: it holds %2 of the %3 bytes it should.</source>
            <translation>Das Abbild „%1“ ist unvollständig: Es enthält %2 der %3 Bytes, die es enthalten sollte.</translation>
        </message>
        <message>
            <source>The disc could not be read to the end: it was taken out.</source>
            <translation>Die Disc konnte nicht zu Ende gelesen werden: Sie wurde herausgenommen.</translation>
        </message>
        <message>
            <source>"%1" is not a DVD-Video disc: it holds no VIDEO_TS folder.</source>
            <translation>„%1“ ist keine DVD-Video-Disc: Sie enthält keinen Ordner VIDEO_TS.</translation>
        </message>
        <message>
            <source>The disc's VIDEO_TS.IFO in "%1" is missing or damaged.</source>
            <translation>Die Datei VIDEO_TS.IFO der Disc in „%1“ fehlt oder ist beschädigt.</translation>
        </message>
        <message>
            <source>Title set %1 (VTS_%2_0.IFO) is missing or damaged.</source>
            <translation>Titelsatz %1 (VTS_%2_0.IFO) fehlt oder ist beschädigt.</translation>
        </message>
    </context>
    <context>
        <name>DvdSource</name>
        <message>
            <source>"%1" does not exist.</source>
            <translation>„%1“ existiert nicht.</translation>
        </message>
        <message>
            <source>The folder "%1" holds no VIDEO_TS folder: it is not a DVD-Video folder.</source>
            <translation>Der Ordner „%1“ enthält keinen Ordner VIDEO_TS: Er ist kein DVD-Video-Ordner.</translation>
        </message>
        <message>
            <source>The folder "%1" cannot be read as a DVD.</source>
            <translation>Der Ordner „%1“ kann nicht als DVD gelesen werden.</translation>
        </message>
        <message>
            <source>"%1" cannot be read: %2</source>
            <translation>„%1“ kann nicht gelesen werden: %2</translation>
        </message>
        <message>
            <source>"%1" cannot be read as a DVD: it is empty.</source>
            <translation>„%1“ kann nicht als DVD gelesen werden: Die Datei ist leer.</translation>
        </message>
        <message>
            <source>"%1" cannot be read as a DVD.</source>
            <translation>„%1“ kann nicht als DVD gelesen werden.</translation>
        </message>
    </context>
    <context>
        <name>ExportFile</name>
        <message>
            <source>The file "%1" could not be written: %2</source>
            <translation>Die Datei „%1“ konnte nicht geschrieben werden: %2</translation>
        </message>
    </context>
    <context>
        <name>ExportFormats</name>
        <message>
            <source>&amp;Export to Excel</source>
            <translation>Nach &amp;Excel exportieren</translation>
        </message>
        <message>
            <source>Export to Excel</source>
            <translation>Nach Excel exportieren</translation>
        </message>
        <message>
            <source>Export to &amp;File</source>
            <translation>In Da&amp;tei exportieren</translation>
        </message>
        <message>
            <source>Save As</source>
            <translation>Speichern unter</translation>
        </message>
    </context>
    <context>
        <name>FindBox</name>
        <message>
            <source>Find</source>
            <translation>Suchen</translation>
        </message>
        <message>
            <source>Find (Ctrl+F)</source>
            <translation>Suchen (Strg+F)</translation>
        </message>
    </context>
    <context>
        <name>FindCommands</name>
        <message>
            <source>&amp;Find</source>
            <translation>&amp;Suchen</translation>
        </message>
        <message>
            <source>No DVD matches "%1"</source>
            <translation>Keine DVD passt zu „%1“</translation>
        </message>
    </context>
    <context>
        <name>FindQuery</name>
        <message>
            <source>title</source>
            <comment>find box field word: one word, no blanks</comment>
            <translation>titel</translation>
        </message>
        <message>
            <source>director</source>
            <comment>find box field word: one word, no blanks</comment>
            <translation>regie</translation>
        </message>
        <message>
            <source>studio</source>
            <comment>find box field word: one word, no blanks</comment>
            <translation>studio</translation>
        </message>
        <message>
            <source>genre</source>
            <comment>find box field word: one word, no blanks</comment>
            <translation>genre</translation>
        </message>
        <message>
            <source>region</source>
            <comment>find box field word: one word, no blanks</comment>
            <translation>region</translation>
        </message>
        <message>
            <source>rating</source>
            <comment>find box field word: one word, no blanks</comment>
            <translation>freigabe</translation>
        </message>
        <message>
            <source>year</source>
            <comment>find box field word: one word, no blanks</comment>
            <translation>jahr</translation>
        </message>
        <message>
            <source>location</source>
            <comment>find box field word: one word, no blanks</comment>
            <translation>ort</translation>
        </message>
        <message>
            <source>case</source>
            <comment>find box field word: one word, no blanks</comment>
            <translation>hülle</translation>
        </message>
        <message>
            <source>review</source>
            <comment>find box field word: one word, no blanks</comment>
            <translation>bewertung</translation>
        </message>
        <message>
            <source>bought</source>
            <comment>find box field word: one word, no blanks</comment>
            <translation>gekauft</translation>
        </message>
        <message>
            <source>lent</source>
            <comment>find box field word: one word, no blanks</comment>
            <translation>verliehen</translation>
        </message>
        <message>
            <source>borrower</source>
            <comment>find box field word: one word, no blanks</comment>
            <translation>entleiher</translation>
        </message>
        <message>
            <source>overdue</source>
            <comment>find box field word: one word, no blanks</comment>
            <translation>überfällig</translation>
        </message>
        <message>
            <source>wanted</source>
            <comment>find box field word: one word, no blanks</comment>
            <translation>gewünscht</translation>
        </message>
        <message>
            <source>none</source>
            <comment>find box value: no category set; one word</comment>
            <translation>keine</translation>
        </message>
        <message>
            <source>yes</source>
            <comment>find box value word</comment>
            <translation>ja</translation>
        </message>
        <message>
            <source>no</source>
            <comment>find box value word</comment>
            <translation>nein</translation>
        </message>
    </context>
    <context>
        <name>Guarded</name>
        <message>
            <source>Another program is using the collection and kept it longer than Reelbox waits. Nothing was changed. Wait until that program is done, then try again.</source>
            <translation>Ein anderes Programm verwendet die Sammlung und hat sie länger belegt, als Reelbox wartet. Es wurde nichts geändert. Warten Sie, bis dieses Programm fertig ist, und versuchen Sie es dann erneut.</translation>
        </message>
    </context>
    <context>
        <name>ImportCommand</name>
        <message>
            <source>&amp;Import...</source>
            <translation>&amp;Importieren...</translation>
        </message>
        <message>
            <source>Import</source>
            <translation>Importieren</translation>
        </message>
        <message>
            <source>Catalogues (*.csv *.tsv *.txt *.mdb *.accdb);;CSV and Text Files (*.csv *.tsv *.txt);;Access Databases (*.mdb *.accdb)</source>
            <translation>Kataloge (*.csv *.tsv *.txt *.mdb *.accdb);;CSV- und Textdateien (*.csv *.tsv *.txt);;Access-Datenbanken (*.mdb *.accdb)</translation>
        </message>
        <message>
            <source>Importing...</source>
            <translation>Import läuft...</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Abbrechen</translation>
        </message>
        <message>
            <source>Rows done: %1</source>
            <translation>Verarbeitete Zeilen: %1</translation>
        </message>
        <message>
            <source>Saving the imported DVDs...</source>
            <translation>Die importierten DVDs werden gespeichert...</translation>
        </message>
        <message>
            <source>Nothing was imported: %1</source>
            <translation>Es wurde nichts importiert: %1</translation>
        </message>
        <message>
            <source>The import was cancelled; nothing was imported.</source>
            <translation>Der Import wurde abgebrochen; es wurde nichts importiert.</translation>
        </message>
        <message>
            <source>Rows done: %L1 of %L2</source>
            <translation>Verarbeitete Zeilen: %L1 von %L2</translation>
        </message>
    </context>
    <context>
        <name>ImportFormatChoice</name>
        <message>
            <source>The file '%1' does not exist.</source>
            <translation>Die Datei „%1“ existiert nicht.</translation>
        </message>
        <message>
            <source>The file '%1' cannot be read.</source>
            <translation>Die Datei „%1“ kann nicht gelesen werden.</translation>
        </message>
        <message>
            <source>The file '%1' is neither a CSV or text file nor an Access database, and cannot be imported.</source>
            <translation>Die Datei „%1“ ist weder eine CSV- oder Textdatei noch eine Access-Datenbank und kann nicht importiert werden.</translation>
        </message>
    </context>
    <context>
        <name>ImportMappingDialog</name>
        <message>
            <source>Import %1</source>
            <translation>%1 importieren</translation>
        </message>
        <message>
            <source>Columns</source>
            <translation>Spalten</translation>
        </message>
        <message>
            <source>Preview</source>
            <translation>Vorschau</translation>
        </message>
        <message>
            <source>Problem</source>
            <translation>Problem</translation>
        </message>
        <message>
            <source>&amp;Import</source>
            <translation>&amp;Importieren</translation>
        </message>
        <message>
            <source>Import</source>
            <translation>Importieren</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Abbrechen</translation>
        </message>
        <message>
            <source>Each column fills the DVD field chosen for it:</source>
            <translation>Jede Spalte füllt das für sie gewählte DVD-Feld:</translation>
        </message>
        <message>
            <source>Text file</source>
            <translation>Textdatei</translation>
        </message>
        <message>
            <source>Encoding</source>
            <translation>Kodierung</translation>
        </message>
        <message>
            <source>Separator</source>
            <translation>Trennzeichen</translation>
        </message>
        <message>
            <source>Comma</source>
            <translation>Komma</translation>
        </message>
        <message>
            <source>Semicolon</source>
            <translation>Semikolon</translation>
        </message>
        <message>
            <source>Tab</source>
            <translation>Tabulator</translation>
        </message>
        <message>
            <source>&amp;First line holds column names</source>
            <translation>&amp;Erste Zeile enthält Spaltennamen</translation>
        </message>
        <message>
            <source>First line holds column names</source>
            <translation>Erste Zeile enthält Spaltennamen</translation>
        </message>
        <message>
            <source>&amp;Encoding:</source>
            <translation>&amp;Kodierung:</translation>
        </message>
        <message>
            <source>&amp;Separator:</source>
            <translation>&amp;Trennzeichen:</translation>
        </message>
        <message>
            <source>&amp;Table</source>
            <translation>Ta&amp;belle</translation>
        </message>
        <message>
            <source>Table</source>
            <translation>Tabelle</translation>
        </message>
        <message>
            <source>%1 (rows: %2)</source>
            <translation>%1 (Zeilen: %2)</translation>
        </message>
        <message>
            <source>Options</source>
            <translation>Optionen</translation>
        </message>
        <message>
            <source>&amp;Add names missing from the lists (genres, regions...)</source>
            <translation>&amp;Fehlende Namen zu den Listen hinzufügen (Genres, Regionen...)</translation>
        </message>
        <message>
            <source>Add names missing from the lists</source>
            <translation>Fehlende Namen zu den Listen hinzufügen</translation>
        </message>
        <message>
            <source>S&amp;kip DVDs already in the collection</source>
            <translation>Bereits vorhandene DVDs über&amp;springen</translation>
        </message>
        <message>
            <source>Skip DVDs already in the collection</source>
            <translation>Bereits vorhandene DVDs überspringen</translation>
        </message>
        <message>
            <source>Add DVDs already in the collection a&amp;gain</source>
            <translation>Bereits vorhandene DVDs &amp;nochmals hinzufügen</translation>
        </message>
        <message>
            <source>Add DVDs already in the collection again</source>
            <translation>Bereits vorhandene DVDs nochmals hinzufügen</translation>
        </message>
        <message>
            <source>Columns and preview</source>
            <translation>Spalten und Vorschau</translation>
        </message>
        <message>
            <source>Mapping note</source>
            <translation>Hinweis zur Zuordnung</translation>
        </message>
    </context>
    <context>
        <name>ImportPreviewTable</name>
        <message>
            <source>%1 The row will be skipped.</source>
            <translation>%1 Die Zeile wird übersprungen.</translation>
        </message>
        <message>
            <source>%1 It will be left empty.</source>
            <translation>%1 Das Feld bleibt leer.</translation>
        </message>
        <message>
            <source>%1 (0 to 5 stars)</source>
            <translation>%1 (0 bis 5 Sterne)</translation>
        </message>
        <message>
            <source>%1 (0 to %2, scaled to 0 to 5 stars)</source>
            <translation>%1 (0 bis %2, umgerechnet auf 0 bis 5 Sterne)</translation>
        </message>
    </context>
    <context>
        <name>ImportReport</name>
        <message>
            <source>1 DVD imported.</source>
            <translation>1 DVD importiert.</translation>
        </message>
        <message>
            <source>%1 DVDs imported.</source>
            <translation>%1 DVDs importiert.</translation>
        </message>
        <message>
            <source>Imported from: %1</source>
            <translation>Importiert aus: %1</translation>
        </message>
        <message>
            <source>1 row skipped.</source>
            <translation>1 Zeile übersprungen.</translation>
        </message>
        <message>
            <source>%1 rows skipped.</source>
            <translation>%1 Zeilen übersprungen.</translation>
        </message>
        <message>
            <source>Line %1: %2</source>
            <translation>Zeile %1: %2</translation>
        </message>
        <message>
            <source>1 value could not be read and was left empty.</source>
            <translation>1 Wert konnte nicht gelesen werden und blieb leer.</translation>
        </message>
        <message>
            <source>%1 values could not be read and were left empty.</source>
            <translation>%1 Werte konnten nicht gelesen werden und blieben leer.</translation>
        </message>
        <message>
            <source>Line %1, %2: %3</source>
            <translation>Zeile %1, %2: %3</translation>
        </message>
        <message>
            <source>Cells naming several genres, of which the first the list has was used:</source>
            <translation>Zellen mit mehreren Genres, von denen das erste der Liste übernommen wurde:</translation>
        </message>
    </context>
    <context>
        <name>ImportReportDialog</name>
        <message>
            <source>Import Report</source>
            <translation>Importbericht</translation>
        </message>
        <message>
            <source>Report</source>
            <translation>Bericht</translation>
        </message>
        <message>
            <source>&amp;Save Report...</source>
            <translation>Bericht &amp;speichern...</translation>
        </message>
        <message>
            <source>&amp;Close</source>
            <translation>S&amp;chließen</translation>
        </message>
        <message>
            <source>Save Report</source>
            <translation>Bericht speichern</translation>
        </message>
        <message>
            <source>Import Report.txt</source>
            <translation>Importbericht.txt</translation>
        </message>
        <message>
            <source>Text Files (*.txt)</source>
            <translation>Textdateien (*.txt)</translation>
        </message>
        <message>
            <source>The report could not be saved as "%1": %2</source>
            <translation>Der Bericht konnte nicht als „%1“ gespeichert werden: %2</translation>
        </message>
    </context>
    <context>
        <name>ImportSource</name>
        <message>
            <source>The file '%1' has %2 columns; at most %3 columns can be imported.</source>
            <translation>Die Datei „%1“ hat %2 Spalten; höchstens %3 Spalten können importiert werden.</translation>
        </message>
    </context>
    <context>
        <name>ImportWriter</name>
        <message>
            <source>A DVD titled '%1' is already in the collection.</source>
            <translation>Eine DVD mit dem Titel „%1“ ist bereits in der Sammlung.</translation>
        </message>
        <message>
            <source>Line %1</source>
            <translation>Zeile %1</translation>
        </message>
        <message>
            <source>A DVD needs a title.</source>
            <translation>Eine DVD braucht einen Titel.</translation>
        </message>
        <message>
            <source>A DVD titled '%1' is repeated in the file (first on line %2).</source>
            <translation>Eine DVD mit dem Titel „%1“ kommt in der Datei mehrfach vor (zuerst in Zeile %2).</translation>
        </message>
    </context>
    <context>
        <name>LeftEmptyPanel</name>
        <message>
            <source>Sho&amp;w</source>
            <translation>&amp;Anzeigen</translation>
        </message>
        <message>
            <source>Show the values left empty</source>
            <translation>Die leer bleibenden Werte anzeigen</translation>
        </message>
        <message>
            <source>Values left empty</source>
            <translation>Leer bleibende Werte</translation>
        </message>
        <message>
            <source>Line</source>
            <translation>Zeile</translation>
        </message>
        <message>
            <source>Column</source>
            <translation>Spalte</translation>
        </message>
        <message>
            <source>Value</source>
            <translation>Wert</translation>
        </message>
        <message>
            <source>Reason</source>
            <translation>Grund</translation>
        </message>
        <message>
            <source>Checking the values of every row...</source>
            <translation>Die Werte aller Zeilen werden geprüft...</translation>
        </message>
        <message>
            <source>Every value can be read.</source>
            <translation>Alle Werte können gelesen werden.</translation>
        </message>
        <message>
            <source>1 value cannot be read and will be left empty:</source>
            <translation>1 Wert kann nicht gelesen werden und bleibt leer:</translation>
        </message>
        <message>
            <source>%1 values cannot be read and will be left empty:</source>
            <translation>%1 Werte können nicht gelesen werden und bleiben leer:</translation>
        </message>
        <message>
            <source>&amp;Hide</source>
            <translation>&amp;Ausblenden</translation>
        </message>
    </context>
    <context>
        <name>LendDialog</name>
        <message>
            <source>&amp;Due back by:</source>
            <translation>&amp;Fällig am:</translation>
        </message>
        <message>
            <source>Lend "%1"</source>
            <translation>„%1“ verleihen</translation>
        </message>
        <message>
            <source>Borrower</source>
            <translation>Entleiher</translation>
        </message>
        <message>
            <source>Lent on</source>
            <translation>Verliehen am</translation>
        </message>
        <message>
            <source>Due back by</source>
            <translation>Fällig am</translation>
        </message>
        <message>
            <source>Note</source>
            <translation>Notiz</translation>
        </message>
        <message>
            <source>&amp;Borrower:</source>
            <translation>&amp;Entleiher:</translation>
        </message>
        <message>
            <source>&amp;Lent on:</source>
            <translation>&amp;Verliehen am:</translation>
        </message>
        <message>
            <source>&amp;Note:</source>
            <translation>&amp;Notiz:</translation>
        </message>
        <message>
            <source>Lend</source>
            <translation>Verleihen</translation>
        </message>
    </context>
    <context>
        <name>LoanMenu</name>
        <message>
            <source>&amp;DVD</source>
            <translation>D&amp;VD</translation>
        </message>
        <message>
            <source>&amp;Lend...</source>
            <translation>&amp;Verleihen...</translation>
        </message>
        <message>
            <source>&amp;Return</source>
            <translation>&amp;Zurückgeben</translation>
        </message>
        <message>
            <source>Mark as &amp;Owned</source>
            <translation>Als &amp;gekauft markieren</translation>
        </message>
        <message>
            <source>"%1" is lent to %2 already. Return it before lending it again.</source>
            <translation>„%1“ ist schon an %2 verliehen. Nehmen Sie sie zurück, bevor Sie sie wieder verleihen.</translation>
        </message>
        <message>
            <source>"%1" is not lent to anyone.</source>
            <translation>„%1“ ist an niemanden verliehen.</translation>
        </message>
        <message>
            <source>"%1" is owned already.</source>
            <translation>„%1“ ist schon im Besitz.</translation>
        </message>
        <message>
            <source>Lent to %1 since %2</source>
            <translation>Verliehen an %1 seit %2</translation>
        </message>
        <message>
            <source>due %1</source>
            <translation>fällig am %1</translation>
        </message>
        <message>
            <source>L&amp;oans</source>
            <translation>&amp;Verleih</translation>
        </message>
        <message>
            <source>&amp;Wish List</source>
            <translation>&amp;Wunschliste</translation>
        </message>
        <message>
            <source>DVDs lent out: %1, overdue: %2</source>
            <translation>Verliehene DVDs: %1, überfällig: %2</translation>
        </message>
    </context>
    <context>
        <name>LoanStore</name>
        <message>
            <source>Another program has changed this DVD's loan since it was read.</source>
            <translation>Ein anderes Programm hat den Verleih dieser DVD geändert, seit er gelesen wurde.</translation>
        </message>
    </context>
    <context>
        <name>LoansSheet</name>
        <message>
            <source>Title</source>
            <translation>Titel</translation>
        </message>
        <message>
            <source>Borrower</source>
            <translation>Entleiher</translation>
        </message>
        <message>
            <source>Lent</source>
            <translation>Verliehen</translation>
        </message>
        <message>
            <source>Due</source>
            <translation>Fällig</translation>
        </message>
        <message>
            <source>Returned</source>
            <translation>Zurück</translation>
        </message>
        <message>
            <source>Note</source>
            <translation>Notiz</translation>
        </message>
    </context>
    <context>
        <name>LoansWindow</name>
        <message>
            <source>Overdue</source>
            <translation>Überfällig</translation>
        </message>
        <message>
            <source>%1 (overdue)</source>
            <translation>%1 (überfällig)</translation>
        </message>
        <message>
            <source>Title</source>
            <translation>Titel</translation>
        </message>
        <message>
            <source>Borrower</source>
            <translation>Entleiher</translation>
        </message>
        <message>
            <source>Lent on</source>
            <translation>Verliehen am</translation>
        </message>
        <message>
            <source>Due</source>
            <translation>Fällig</translation>
        </message>
        <message>
            <source>Days out</source>
            <translation>Tage verliehen</translation>
        </message>
        <message>
            <source>Returned</source>
            <translation>Zurück am</translation>
        </message>
        <message>
            <source>&amp;Return</source>
            <translation>&amp;Zurückgeben</translation>
        </message>
        <message>
            <source>&amp;Open DVD</source>
            <translation>DVD ö&amp;ffnen</translation>
        </message>
        <message>
            <source>Loans</source>
            <translation>Verleih</translation>
        </message>
        <message>
            <source>DVDs lent out</source>
            <translation>Verliehene DVDs</translation>
        </message>
        <message>
            <source>Past loans</source>
            <translation>Frühere Verleihe</translation>
        </message>
        <message>
            <source>&amp;Lent Out</source>
            <translation>&amp;Verliehen</translation>
        </message>
        <message>
            <source>&amp;History</source>
            <translation>V&amp;erlauf</translation>
        </message>
        <message>
            <source>Click, or press Ctrl+%1 in the list, to sort by this column; again to turn the order</source>
            <translation>Klicken Sie, oder drücken Sie Strg+%1 in der Liste, um nach dieser Spalte zu sortieren; noch einmal, um die Reihenfolge umzukehren</translation>
        </message>
    </context>
    <context>
        <name>MainWindow</name>
        <message>
            <source>Pictures (*.jpg *.jpeg *.bmp *.png *.gif *.tif *.tiff *.webp);;JPEG (*.jpg, *.jpeg) (*.jpg *.jpeg);;Bitmap Files (*.bmp) (*.bmp);;PNG (*.png);;GIF (*.gif);;TIFF (*.tif, *.tiff) (*.tif *.tiff);;WebP (*.webp)</source>
            <translation>Bilder (*.jpg *.jpeg *.bmp *.png *.gif *.tif *.tiff *.webp);;JPEG (*.jpg, *.jpeg) (*.jpg *.jpeg);;Bitmap-Dateien (*.bmp) (*.bmp);;PNG (*.png);;GIF (*.gif);;TIFF (*.tif, *.tiff) (*.tif *.tiff);;WebP (*.webp)</translation>
        </message>
        <message>
            <source>Cannot add, DVD Title must have less than 150 characters</source>
            <translation>Hinzufügen nicht möglich, der DVD-Titel muss weniger als 150 Zeichen haben</translation>
        </message>
        <message>
            <source>Are you sure you want to add this DVD?</source>
            <translation>Sind Sie sicher, dass Sie diese DVD hinzufügen möchten?</translation>
        </message>
        <message>
            <source>Confirm Add DVD</source>
            <translation>DVD hinzufügen bestätigen</translation>
        </message>
        <message>
            <source>Deletion Warning</source>
            <translation>Löschwarnung</translation>
        </message>
        <message>
            <source>DVD Title must have 1 or more characters</source>
            <translation>Der DVD-Titel muss mindestens 1 Zeichen haben</translation>
        </message>
        <message>
            <source>Cannot update, DVD Title must have more than 1 character and less than 150 characters</source>
            <translation>Aktualisieren nicht möglich, der DVD-Titel muss mehr als 1 und weniger als 150 Zeichen haben</translation>
        </message>
        <message>
            <source>Cost must be a number</source>
            <translation>Der Preis muss eine Zahl sein</translation>
        </message>
        <message>
            <source>Date purchased must be a date</source>
            <translation>Das Kaufdatum muss ein Datum sein</translation>
        </message>
        <message>
            <source>Movie year must be a year</source>
            <translation>Das Filmjahr muss eine Jahreszahl sein</translation>
        </message>
        <message>
            <source>DVD release must be a year</source>
            <translation>Die DVD-Veröffentlichung muss eine Jahreszahl sein</translation>
        </message>
        <message>
            <source>Ratio must be a number</source>
            <translation>Das Seitenverhältnis muss eine Zahl sein</translation>
        </message>
        <message>
            <source>Audio / Video</source>
            <translation>Audio / Video</translation>
        </message>
        <message>
            <source>Video Formats</source>
            <translation>Videoformate</translation>
        </message>
        <message>
            <source>Widescreen</source>
            <translation>Breitbild</translation>
        </message>
        <message>
            <source>Full Frame</source>
            <translation>Vollbild</translation>
        </message>
        <message>
            <source>Pan &amp; Scan</source>
            <translation>Pan &amp; Scan</translation>
        </message>
        <message>
            <source>16 x 9 Enhanced</source>
            <translation>16:9-optimiert</translation>
        </message>
        <message>
            <source>Ratio</source>
            <translation>Seitenverhältnis</translation>
        </message>
        <message>
            <source>Subtitles</source>
            <translation>Untertitel</translation>
        </message>
        <message>
            <source>English</source>
            <translation>Englisch</translation>
        </message>
        <message>
            <source>French</source>
            <translation>Französisch</translation>
        </message>
        <message>
            <source>German</source>
            <translation>Deutsch</translation>
        </message>
        <message>
            <source>Spanish</source>
            <translation>Spanisch</translation>
        </message>
        <message>
            <source>Japanese</source>
            <translation>Japanisch</translation>
        </message>
        <message>
            <source>Chinese</source>
            <translation>Chinesisch</translation>
        </message>
        <message>
            <source>Other</source>
            <translation>Andere</translation>
        </message>
        <message>
            <source>Subtitles: %1</source>
            <translation>Untertitel: %1</translation>
        </message>
        <message>
            <source>Audio Formats</source>
            <translation>Audioformate</translation>
        </message>
        <message>
            <source>Stereo</source>
            <translation>Stereo</translation>
        </message>
        <message>
            <source>Dolby Surround</source>
            <translation>Dolby Surround</translation>
        </message>
        <message>
            <source>Dolby Pro-Logic</source>
            <translation>Dolby Pro-Logic</translation>
        </message>
        <message>
            <source>Dolby Digital 5.1 (AC-3)</source>
            <translation>Dolby Digital 5.1 (AC-3)</translation>
        </message>
        <message>
            <source>Dolby Digital Surround EX</source>
            <translation>Dolby Digital Surround EX</translation>
        </message>
        <message>
            <source>Sony SDDS</source>
            <translation>Sony SDDS</translation>
        </message>
        <message>
            <source>Audio: Other</source>
            <translation>Audio: Andere</translation>
        </message>
        <message>
            <source>Features</source>
            <translation>Ausstattung</translation>
        </message>
        <message>
            <source>Disc Extras</source>
            <translation>Extras</translation>
        </message>
        <message>
            <source>Scene Access</source>
            <translation>Szenenauswahl</translation>
        </message>
        <message>
            <source>Animated Menus</source>
            <translation>Animierte Menüs</translation>
        </message>
        <message>
            <source>"Making Of" Documentary</source>
            <translation>„Making of“-Dokumentation</translation>
        </message>
        <message>
            <source>Commentary</source>
            <translation>Audiokommentar</translation>
        </message>
        <message>
            <source>Deleted Scenes</source>
            <translation>Entfallene Szenen</translation>
        </message>
        <message>
            <source>Theatrical Trailer</source>
            <translation>Kinotrailer</translation>
        </message>
        <message>
            <source>Star Bios</source>
            <translation>Biografien</translation>
        </message>
        <message>
            <source>DVD-ROM Content</source>
            <translation>DVD-ROM-Inhalte</translation>
        </message>
        <message>
            <source>Disc Format</source>
            <translation>Discformat</translation>
        </message>
        <message>
            <source>Dual Layer</source>
            <translation>Zwei Schichten</translation>
        </message>
        <message>
            <source>Dual-Sided</source>
            <translation>Zweiseitig</translation>
        </message>
        <message>
            <source>Flipper</source>
            <translation>Wendedisc</translation>
        </message>
        <message>
            <source>DVD Covers and Summary</source>
            <translation>DVD-Cover und Inhalt</translation>
        </message>
        <message>
            <source>Cover picture</source>
            <translation>Coverbild</translation>
        </message>
        <message>
            <source>Front/Back</source>
            <translation>Vorne/Hinten</translation>
        </message>
        <message>
            <source>Load Picture</source>
            <translation>Bild laden</translation>
        </message>
        <message>
            <source>DVD Summary</source>
            <translation>Inhaltsangabe</translation>
        </message>
        <message>
            <source>Star %1</source>
            <translation>Stern %1</translation>
        </message>
        <message>
            <source>General</source>
            <translation>Allgemein</translation>
        </message>
        <message>
            <source>Title</source>
            <translation>Titel</translation>
        </message>
        <message>
            <source>Add DVD</source>
            <translation>DVD hinzufügen</translation>
        </message>
        <message>
            <source>Click to add this DVD</source>
            <translation>Klicken, um diese DVD hinzuzufügen</translation>
        </message>
        <message>
            <source>Genre</source>
            <translation>Genre</translation>
        </message>
        <message>
            <source>User Review</source>
            <translation>Benutzerbewertung</translation>
        </message>
        <message>
            <source>Movie Year</source>
            <translation>Filmjahr</translation>
        </message>
        <message>
            <source>DVD Release</source>
            <translation>DVD-Veröffentlichung</translation>
        </message>
        <message>
            <source>Region</source>
            <translation>Region</translation>
        </message>
        <message>
            <source>Rating</source>
            <translation>Altersfreigabe</translation>
        </message>
        <message>
            <source>Case Type</source>
            <translation>Hüllentyp</translation>
        </message>
        <message>
            <source>Current Location</source>
            <translation>Aktueller Standort</translation>
        </message>
        <message>
            <source>Location Purchased</source>
            <translation>Gekauft bei</translation>
        </message>
        <message>
            <source>Date Purchased</source>
            <translation>Kaufdatum</translation>
        </message>
        <message>
            <source>Cost</source>
            <translation>Preis</translation>
        </message>
        <message>
            <source>Studio</source>
            <translation>Studio</translation>
        </message>
        <message>
            <source>Director</source>
            <translation>Regie</translation>
        </message>
        <message>
            <source>Running Time</source>
            <translation>Laufzeit</translation>
        </message>
        <message>
            <source>Should be of the form hh:mm:ss, anything else will be rejected</source>
            <translation>Muss die Form hh:mm:ss haben, alles andere wird abgelehnt</translation>
        </message>
        <message>
            <source>Sort: %1</source>
            <translation>Sortierung: %1</translation>
        </message>
        <message>
            <source>Sort</source>
            <translation>Sortierung</translation>
        </message>
        <message>
            <source>None</source>
            <translation>Keine</translation>
        </message>
        <message>
            <source>Click to view an unsorted DVD list</source>
            <translation>Klicken, um eine unsortierte DVD-Liste anzuzeigen</translation>
        </message>
        <message>
            <source>Click to see a list sorted by genre</source>
            <translation>Klicken, um eine nach Genre sortierte Liste anzuzeigen</translation>
        </message>
        <message>
            <source>Click to view a list sorted by region</source>
            <translation>Klicken, um eine nach Region sortierte Liste anzuzeigen</translation>
        </message>
        <message>
            <source>Click to see a list by rating</source>
            <translation>Klicken, um eine Liste nach Altersfreigabe anzuzeigen</translation>
        </message>
        <message>
            <source>New DVD</source>
            <translation>Neue DVD</translation>
        </message>
        <message>
            <source>Delete DVD</source>
            <translation>DVD löschen</translation>
        </message>
        <message>
            <source>Pages</source>
            <translation>Seiten</translation>
        </message>
        <message>
            <source>Click to see the general properties of this DVD</source>
            <translation>Klicken, um die allgemeinen Eigenschaften dieser DVD anzuzeigen</translation>
        </message>
        <message>
            <source>DVD Cover and Summary</source>
            <translation>DVD-Cover und Inhalt</translation>
        </message>
        <message>
            <source>Click to see an image of the cover of this DVD or to store a summary with this DVD</source>
            <translation>Klicken, um ein Bild des Covers dieser DVD anzuzeigen oder eine Inhaltsangabe zu dieser DVD zu speichern</translation>
        </message>
        <message>
            <source>Click to see the Audio and Video properties of this DVD</source>
            <translation>Klicken, um die Audio- und Videoeigenschaften dieser DVD anzuzeigen</translation>
        </message>
        <message>
            <source>Click to see the features of this DVD and see the disc type</source>
            <translation>Klicken, um die Ausstattung und den Disctyp dieser DVD anzuzeigen</translation>
        </message>
        <message>
            <source>&amp;File</source>
            <translation>&amp;Datei</translation>
        </message>
        <message>
            <source>&amp;New DVD</source>
            <translation>&amp;Neue DVD</translation>
        </message>
        <message>
            <source>Print DVD List</source>
            <translation>DVD-Liste drucken</translation>
        </message>
        <message>
            <source>&amp;About</source>
            <translation>Üb&amp;er</translation>
        </message>
        <message>
            <source>Reelbox - Your Handy Film Shelf</source>
            <translation>Reelbox - Ihr praktisches Filmregal</translation>
        </message>
        <message>
            <source>Running time must be of form hh, hh:mm, or hh:mm:ss, and total seconds must be less than 65000 seconds 
which is 18 hours.  Show me a DVD with a running time more than this and I'll make this field a long.</source>
            <translation>Die Laufzeit muss die Form hh, hh:mm oder hh:mm:ss haben, und die Gesamtzahl der Sekunden muss unter 65000 Sekunden liegen,
also unter 18 Stunden. Zeigen Sie mir eine DVD mit einer längeren Laufzeit, und ich mache aus diesem Feld ein Long.</translation>
        </message>
        <message>
            <source>Congratulations you broke #discCode#parseTime with error: 6 Overflow
Send me a tutorial on writing recursive functions and I'll make a more robust parser</source>
            <translation>Glückwunsch, Sie haben #discCode#parseTime mit Fehler 6 (Überlauf) zum Absturz gebracht
Schicken Sie mir eine Anleitung zu rekursiven Funktionen, und ich schreibe einen robusteren Parser</translation>
        </message>
        <message>
            <source>Delete "%1" and its covers? This can be undone with Edit &gt; Undo.</source>
            <translation>„%1“ und seine Cover löschen? Dies kann mit Bearbeiten &gt; Rückgängig zurückgenommen werden.</translation>
        </message>
        <message>
            <source>No DVD is open: open the DVD to delete first.</source>
            <translation>Keine DVD ist geöffnet: Öffnen Sie zuerst die DVD, die gelöscht werden soll.</translation>
        </message>
        <message>
            <source>The open DVD is not among the DVDs found: empty the find box to delete it.</source>
            <translation>Die geöffnete DVD ist nicht unter den gefundenen DVDs: Leeren Sie das Suchfeld, um sie zu löschen.</translation>
        </message>
        <message>
            <source>The open DVD is not the one highlighted in the tree: click it to delete it.</source>
            <translation>Die geöffnete DVD ist nicht die im Baum markierte: Klicken Sie sie an, um sie zu löschen.</translation>
        </message>
        <message>
            <source>Deletes the open DVD "%1"</source>
            <translation>Löscht die geöffnete DVD „%1“</translation>
        </message>
        <message>
            <source>The DVD could not be read: another program is using the collection and kept it longer than Reelbox waits. Wait until that program is done, then click the DVD again.</source>
            <translation>Die DVD konnte nicht gelesen werden: Ein anderes Programm verwendet die Sammlung und hat sie länger belegt, als Reelbox wartet. Warten Sie, bis dieses Programm fertig ist, und klicken Sie dann erneut auf die DVD.</translation>
        </message>
        <message>
            <source>&amp;Quit</source>
            <translation>&amp;Beenden</translation>
        </message>
        <message>
            <source>Portuguese</source>
            <translation>Portugiesisch</translation>
        </message>
        <message>
            <source>Summary</source>
            <translation>Inhaltsangabe</translation>
        </message>
        <message>
            <source>"%1" is lent to %2. Is it really gone for good? Delete it and its covers? This can be undone with Edit &gt; Undo.</source>
            <translation>„%1“ ist an %2 verliehen. Ist sie wirklich für immer weg? Die DVD und ihre Cover löschen? Das lässt sich mit Bearbeiten &gt; Rückgängig zurücknehmen.</translation>
        </message>
        <message>
            <source>Print the wanted DVDs too? Without them the list holds only the DVDs owned.</source>
            <translation>Auch die gewünschten DVDs drucken? Ohne sie enthält die Liste nur die DVDs im Besitz.</translation>
        </message>
        <message>
            <source>&amp;Wanted, not owned yet</source>
            <translation>&amp;Gewünscht, noch nicht gekauft</translation>
        </message>
        <message>
            <source>A DVD on the wish list: greyed in the tree and left out of printing</source>
            <translation>Eine DVD auf der Wunschliste: im Baum grau und beim Drucken ausgelassen</translation>
        </message>
        <message>
            <source>Loan</source>
            <translation>Verleih</translation>
        </message>
        <message>
            <source>Loan due</source>
            <translation>Rückgabe fällig</translation>
        </message>
    </context>
    <context>
        <name>OldCollectionConversion</name>
        <message>
            <source>The collection could not be converted: %1</source>
            <translation>Die Sammlung konnte nicht umgewandelt werden: %1</translation>
        </message>
        <message>
            <source>The collection could not be converted: '%1' already exists.</source>
            <translation>Die Sammlung konnte nicht umgewandelt werden: „%1“ ist bereits vorhanden.</translation>
        </message>
        <message>
            <source>The collection could not be converted: '%1' could not be renamed.</source>
            <translation>Die Sammlung konnte nicht umgewandelt werden: „%1“ konnte nicht umbenannt werden.</translation>
        </message>
    </context>
    <context>
        <name>OldCollectionStartUp</name>
        <message>
            <source>This collection is in the older Access format. Convert it to the current format? The original file is kept as "%1".</source>
            <translation>Diese Sammlung liegt im älteren Access-Format vor. Soll sie in das aktuelle Format umgewandelt werden? Die ursprüngliche Datei wird als „%1“ aufbewahrt.</translation>
        </message>
    </context>
    <context>
        <name>PictureFileCheck</name>
        <message>
            <source>the file does not exist</source>
            <translation>die Datei existiert nicht</translation>
        </message>
        <message>
            <source>it is not a file</source>
            <translation>es ist keine Datei</translation>
        </message>
        <message>
            <source>the file cannot be read (%1)</source>
            <translation>die Datei kann nicht gelesen werden (%1)</translation>
        </message>
        <message>
            <source>the file is empty</source>
            <translation>die Datei ist leer</translation>
        </message>
        <message>
            <source>the file is too large for a cover (more than %1 MB)</source>
            <translation>die Datei ist zu groß für ein Cover (mehr als %1 MB)</translation>
        </message>
        <message>
            <source>it is not a JPEG or bitmap picture</source>
            <translation>es ist kein JPEG- oder Bitmap-Bild</translation>
        </message>
        <message>
            <source>the picture in it cannot be read (the file is cut short)</source>
            <translation>das Bild darin kann nicht gelesen werden (die Datei ist unvollständig)</translation>
        </message>
        <message>
            <source>the picture in it cannot be read</source>
            <translation>das Bild darin kann nicht gelesen werden</translation>
        </message>
        <message>
            <source>the picture in it cannot be read (%1)</source>
            <translation>das Bild darin kann nicht gelesen werden (%1)</translation>
        </message>
    </context>
    <context>
        <name>PictureLimits</name>
        <message>
            <source>the picture is %1 x %2 pixels, and a cover can be at most %3 pixels wide and high</source>
            <translation>das Bild hat %1 x %2 Pixel, ein Cover darf aber höchstens %3 Pixel breit und hoch sein</translation>
        </message>
    </context>
    <context>
        <name>ReadDiscCommand</name>
        <message>
            <source>&amp;Add from Disc...</source>
            <translation>Von Disc &amp;hinzufügen...</translation>
        </message>
        <message>
            <source>No DVD is open to fill from a disc: open one in the tree first, or choose DVD &gt; Add from Disc... to make a new DVD from the disc.</source>
            <translation>Keine DVD ist geöffnet, die von einer Disc gefüllt werden könnte: Öffnen Sie zuerst eine im Baum, oder wählen Sie DVD &gt; Von Disc hinzufügen..., um aus der Disc eine neue DVD zu machen.</translation>
        </message>
        <message>
            <source>Cannot add, DVD Title must have less than 150 characters</source>
            <translation>Hinzufügen nicht möglich, der DVD-Titel muss weniger als 150 Zeichen haben</translation>
        </message>
        <message>
            <source>Read from &amp;Disc...</source>
            <translation>Von Disc &amp;lesen...</translation>
        </message>
    </context>
    <context>
        <name>ReadDiscDialog</name>
        <message>
            <source>Add from Disc</source>
            <translation>Von Disc hinzufügen</translation>
        </message>
        <message>
            <source>Read from Disc</source>
            <translation>Von Disc lesen</translation>
        </message>
        <message>
            <source>Choose the &amp;drive to read, or an image or a VIDEO_TS folder:</source>
            <translation>Wählen Sie das zu lesende &amp;Laufwerk oder ein Abbild oder einen Ordner VIDEO_TS:</translation>
        </message>
        <message>
            <source>&amp;Image or Folder...</source>
            <translation>&amp;Abbild oder Ordner...</translation>
        </message>
        <message>
            <source>Image &amp;File...</source>
            <translation>Abbild&amp;datei...</translation>
        </message>
        <message>
            <source>VIDEO_TS &amp;Folder...</source>
            <translation>VIDEO_TS-&amp;Ordner...</translation>
        </message>
        <message>
            <source>&amp;Read</source>
            <translation>L&amp;esen</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Abbrechen</translation>
        </message>
        <message>
            <source>Reading progress</source>
            <translation>Fortschritt des Lesens</translation>
        </message>
        <message>
            <source>&amp;Open That DVD</source>
            <translation>Diese DVD &amp;öffnen</translation>
        </message>
        <message>
            <source>Title</source>
            <translation>Titel</translation>
        </message>
        <message>
            <source>&amp;Title:</source>
            <translation>&amp;Titel:</translation>
        </message>
        <message>
            <source>&amp;Fields to write (ticked):</source>
            <translation>Zu schreibende &amp;Felder (angekreuzt):</translation>
        </message>
        <message>
            <source>&amp;Add</source>
            <translation>&amp;Hinzufügen</translation>
        </message>
        <message>
            <source>&amp;Apply</source>
            <translation>Ü&amp;bernehmen</translation>
        </message>
        <message>
            <source>Read a DVD Image</source>
            <translation>Ein DVD-Abbild lesen</translation>
        </message>
        <message>
            <source>DVD images (*.iso *.img);;All files (*)</source>
            <translation>DVD-Abbilder (*.iso *.img);;Alle Dateien (*)</translation>
        </message>
        <message>
            <source>Read a VIDEO_TS Folder</source>
            <translation>Einen Ordner VIDEO_TS lesen</translation>
        </message>
        <message>
            <source>Reading "%1"...</source>
            <translation>„%1“ wird gelesen...</translation>
        </message>
        <message>
            <source>Reading "%1": title set %2 of %3...</source>
            <translation>„%1“ wird gelesen: Titelsatz %2 von %3...</translation>
        </message>
        <message>
            <source>It plays in several regions (%1): choose the region yourself.</source>
            <translation>Sie läuft in mehreren Regionen (%1): Wählen Sie die Region selbst.</translation>
        </message>
        <message>
            <source>This disc is already in the collection as "%1".</source>
            <translation>Diese Disc ist bereits als „%1“ in der Sammlung.</translation>
        </message>
        <message>
            <source>"%1": titles %2, the longest plays %3.</source>
            <translation>„%1“: Titel %2, der längste dauert %3.</translation>
        </message>
        <message>
            <source>A DVD needs a title.</source>
            <translation>Eine DVD braucht einen Titel.</translation>
        </message>
    </context>
    <context>
        <name>RestoreDialog</name>
        <message>
            <source>unreadable</source>
            <translation>nicht lesbar</translation>
        </message>
        <message>
            <source>Restore from Backup</source>
            <translation>Aus Sicherung wiederherstellen</translation>
        </message>
        <message>
            <source>&amp;Backups of the collection, newest first:</source>
            <translation>&amp;Sicherungen der Sammlung, neueste zuerst:</translation>
        </message>
        <message>
            <source>Backups</source>
            <translation>Sicherungen</translation>
        </message>
        <message>
            <source>Taken</source>
            <translation>Erstellt</translation>
        </message>
        <message>
            <source>DVDs</source>
            <translation>DVDs</translation>
        </message>
        <message>
            <source>Size</source>
            <translation>Größe</translation>
        </message>
        <message>
            <source>&amp;Restore</source>
            <translation>&amp;Wiederherstellen</translation>
        </message>
        <message>
            <source>Restore</source>
            <translation>Wiederherstellen</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Abbrechen</translation>
        </message>
        <message>
            <source>&amp;Settings...</source>
            <translation>&amp;Einstellungen...</translation>
        </message>
        <message>
            <source>Settings</source>
            <translation>Einstellungen</translation>
        </message>
    </context>
    <context>
        <name>Schema</name>
        <message>
            <source>'%1' already exists.</source>
            <translation>„%1“ existiert bereits.</translation>
        </message>
        <message>
            <source>Could not create '%1': %2</source>
            <translation>„%1“ konnte nicht angelegt werden: %2</translation>
        </message>
    </context>
    <context>
        <name>SchemaUpgrade</name>
        <message>
            <source>This collection was made by a newer version of Reelbox (schema %1; this version reads up to %2).</source>
            <translation>Diese Sammlung wurde mit einer neueren Version von Reelbox erstellt (Schema %1; diese Version liest bis %2).</translation>
        </message>
        <message>
            <source>it has no table %1</source>
            <translation>sie hat keine Tabelle %1</translation>
        </message>
        <message>
            <source>its table %1 has no column %2</source>
            <translation>ihre Tabelle %1 hat keine Spalte %2</translation>
        </message>
        <message>
            <source>'%1' is not a Reelbox collection: %2. It was left as it is.</source>
            <translation>„%1“ ist keine Reelbox-Sammlung: %2. Die Datei wurde nicht verändert.</translation>
        </message>
    </context>
    <context>
        <name>SpreadsheetExport</name>
        <message>
            <source>The spreadsheet could not be started.</source>
            <translation>Die Tabelle konnte nicht angelegt werden.</translation>
        </message>
    </context>
    <context>
        <name>SpreadsheetExporter</name>
        <message>
            <source>Excel Workbook (*.xlsx)</source>
            <translation>Excel-Arbeitsmappe (*.xlsx)</translation>
        </message>
        <message>
            <source>DVD Collection.xlsx</source>
            <translation>DVD-Sammlung.xlsx</translation>
        </message>
    </context>
    <context>
        <name>StatsCommand</name>
        <message>
            <source>St&amp;atistics...</source>
            <translation>St&amp;atistik...</translation>
        </message>
    </context>
    <context>
        <name>StatsPrinting</name>
        <message>
            <source>No printer is installed. Add a printer and make it the default printer to print the statistics.</source>
            <translation>Es ist kein Drucker eingerichtet. Richten Sie einen Drucker ein und machen Sie ihn zum Standarddrucker, um die Statistik zu drucken.</translation>
        </message>
        <message>
            <source>The statistics could not be printed on "%1".</source>
            <translation>Die Statistik konnte nicht auf „%1“ gedruckt werden.</translation>
        </message>
    </context>
    <context>
        <name>StatsTexts</name>
        <message>
            <source>%1s</source>
            <comment>a decade: 1980s</comment>
            <translation>%1er</translation>
        </message>
        <message>
            <source>DVDs</source>
            <translation>DVDs</translation>
        </message>
        <message>
            <source>DVDs per Genre</source>
            <translation>DVDs pro Genre</translation>
        </message>
        <message>
            <source>Genre</source>
            <translation>Genre</translation>
        </message>
        <message>
            <source>No Genre</source>
            <translation>Kein Genre</translation>
        </message>
        <message>
            <source>DVDs per Region</source>
            <translation>DVDs pro Region</translation>
        </message>
        <message>
            <source>Region</source>
            <translation>Region</translation>
        </message>
        <message>
            <source>No Region</source>
            <translation>Keine Region</translation>
        </message>
        <message>
            <source>DVDs per Rating</source>
            <translation>DVDs pro Altersfreigabe</translation>
        </message>
        <message>
            <source>Rating</source>
            <translation>Altersfreigabe</translation>
        </message>
        <message>
            <source>No Rating</source>
            <translation>Keine Altersfreigabe</translation>
        </message>
        <message>
            <source>DVDs per Case Type</source>
            <translation>DVDs pro Hüllentyp</translation>
        </message>
        <message>
            <source>Case Type</source>
            <translation>Hüllentyp</translation>
        </message>
        <message>
            <source>No Case Type</source>
            <translation>Kein Hüllentyp</translation>
        </message>
        <message>
            <source>DVDs per Current Location</source>
            <translation>DVDs pro aktuellem Standort</translation>
        </message>
        <message>
            <source>Current Location</source>
            <translation>Aktueller Standort</translation>
        </message>
        <message>
            <source>No Current Location</source>
            <translation>Kein aktueller Standort</translation>
        </message>
        <message>
            <source>Movie Years by Decade</source>
            <translation>Filmjahre nach Jahrzehnt</translation>
        </message>
        <message>
            <source>Decade</source>
            <translation>Jahrzehnt</translation>
        </message>
        <message>
            <source>DVDs Bought and Money Spent per Year</source>
            <translation>Gekaufte DVDs und Ausgaben pro Jahr</translation>
        </message>
        <message>
            <source>Year of Purchase</source>
            <translation>Kaufjahr</translation>
        </message>
        <message>
            <source>User Reviews</source>
            <translation>Benutzerbewertungen</translation>
        </message>
        <message>
            <source>Stars</source>
            <translation>Sterne</translation>
        </message>
        <message>
            <source>Money Spent</source>
            <translation>Ausgaben</translation>
        </message>
        <message>
            <source>%1 d %2 h %3 min</source>
            <comment>days, hours and minutes</comment>
            <translation>%1 T. %2 Std. %3 Min.</translation>
        </message>
    </context>
    <context>
        <name>StatsWindow</name>
        <message>
            <source>Statistics</source>
            <translation>Statistik</translation>
        </message>
        <message>
            <source>&amp;Print</source>
            <translation>&amp;Drucken</translation>
        </message>
        <message>
            <source>&amp;Close</source>
            <translation>S&amp;chließen</translation>
        </message>
    </context>
    <context>
        <name>SuppliedCollectionCopy</name>
        <message>
            <source>Could not create the folder %1 for your collection.</source>
            <translation>Der Ordner %1 für Ihre Sammlung konnte nicht angelegt werden.</translation>
        </message>
        <message>
            <source>Could not read the supplied collection %1: %2</source>
            <translation>Die mitgelieferte Sammlung %1 konnte nicht gelesen werden: %2</translation>
        </message>
        <message>
            <source>Could not create your collection %1: %2</source>
            <translation>Ihre Sammlung %1 konnte nicht angelegt werden: %2</translation>
        </message>
    </context>
    <context>
        <name>TotalsBox</name>
        <message>
            <source>Totals</source>
            <translation>Summen</translation>
        </message>
        <message>
            <source>DVDs:</source>
            <translation>DVDs:</translation>
        </message>
        <message>
            <source>Total running time:</source>
            <translation>Gesamtlaufzeit:</translation>
        </message>
        <message>
            <source>Total cost:</source>
            <translation>Gesamtpreis:</translation>
        </message>
        <message>
            <source>Average cost:</source>
            <translation>Durchschnittspreis:</translation>
        </message>
        <message>
            <source>Average user review:</source>
            <translation>Durchschnittliche Benutzerbewertung:</translation>
        </message>
        <message>
            <source>Oldest and newest movie year:</source>
            <translation>Ältestes und neuestes Filmjahr:</translation>
        </message>
        <message>
            <source>DVDs bought per year:</source>
            <translation>Gekaufte DVDs pro Jahr:</translation>
        </message>
        <message>
            <source>none given</source>
            <translation>keine Angabe</translation>
        </message>
        <message>
            <source>(DVDs without a cost left out: %1)</source>
            <translation>(DVDs ohne Preis nicht mitgerechnet: %1)</translation>
        </message>
        <message>
            <source>%1 of 5 stars (DVDs reviewed: %2)</source>
            <translation>%1 von 5 Sternen (bewertete DVDs: %2)</translation>
        </message>
        <message>
            <source>%1 to %2</source>
            <translation>%1 bis %2</translation>
        </message>
        <message>
            <source>%1 (%2 to %3)</source>
            <translation>%1 (%2 bis %3)</translation>
        </message>
    </context>
    <context>
        <name>TreeTextExporter</name>
        <message>
            <source>Text Only (*.txt)</source>
            <translation>Nur Text (*.txt)</translation>
        </message>
    </context>
    <context>
        <name>UndoHistory</name>
        <message>
            <source>&amp;Edit</source>
            <translation>&amp;Bearbeiten</translation>
        </message>
        <message>
            <source>&amp;Undo</source>
            <translation>&amp;Rückgängig</translation>
        </message>
        <message>
            <source>&amp;Redo</source>
            <translation>&amp;Wiederholen</translation>
        </message>
        <message>
            <source>%1 change</source>
            <translation>Änderung von %1</translation>
        </message>
        <message>
            <source>Add "%1"</source>
            <translation>Hinzufügen von „%1“</translation>
        </message>
        <message>
            <source>Delete "%1"</source>
            <translation>Löschen von „%1“</translation>
        </message>
        <message>
            <source>Load Picture</source>
            <translation>Bild laden</translation>
        </message>
        <message>
            <source>Import</source>
            <translation>Importieren</translation>
        </message>
        <message>
            <source>The imported DVDs</source>
            <translation>Die importierten DVDs</translation>
        </message>
        <message>
            <source>%1 was changed by another program since; this step cannot be undone.</source>
            <translation>%1 wurde inzwischen von einem anderen Programm geändert; dieser Schritt kann nicht rückgängig gemacht werden.</translation>
        </message>
        <message>
            <source>%1 was changed by another program since; this step cannot be redone.</source>
            <translation>%1 wurde inzwischen von einem anderen Programm geändert; dieser Schritt kann nicht wiederholt werden.</translation>
        </message>
        <message>
            <source>The imported DVDs were changed by another program since; this step cannot be undone.</source>
            <translation>Die importierten DVDs wurden inzwischen von einem anderen Programm geändert; dieser Schritt kann nicht rückgängig gemacht werden.</translation>
        </message>
        <message>
            <source>The imported DVDs were changed by another program since; this step cannot be redone.</source>
            <translation>Die importierten DVDs wurden inzwischen von einem anderen Programm geändert; dieser Schritt kann nicht wiederholt werden.</translation>
        </message>
        <message>
            <source>Read from Disc</source>
            <translation>Von Disc lesen</translation>
        </message>
        <message>
            <source>Lend "%1"</source>
            <translation>„%1“ verleihen</translation>
        </message>
        <message>
            <source>Return "%1"</source>
            <translation>„%1“ zurückgeben</translation>
        </message>
        <message>
            <source>Mark "%1" as Owned</source>
            <translation>„%1“ als gekauft markieren</translation>
        </message>
        <message>
            <source>Wanted change</source>
            <translation>Änderung von Gewünscht</translation>
        </message>
    </context>
    <context>
        <name>ValueConversion</name>
        <message>
            <source>A DVD needs a title.</source>
            <translation>Eine DVD braucht einen Titel.</translation>
        </message>
        <message>
            <source>The title is longer than %1 characters.</source>
            <translation>Der Titel ist länger als %1 Zeichen.</translation>
        </message>
        <message>
            <source>The id %1 is not in the table %2.</source>
            <translation>Die ID %1 steht nicht in der Tabelle %2.</translation>
        </message>
        <message>
            <source>'%1' is not in the list %2.</source>
            <translation>„%1“ steht nicht in der Liste %2.</translation>
        </message>
        <message>
            <source>'%1' is not a review of 0 to 5 stars.</source>
            <translation>„%1“ ist keine Bewertung von 0 bis 5 Sternen.</translation>
        </message>
        <message>
            <source>'%1' is not a date or a year.</source>
            <translation>„%1“ ist kein Datum und keine Jahreszahl.</translation>
        </message>
        <message>
            <source>'%1' is not an amount of money.</source>
            <translation>„%1“ ist kein Geldbetrag.</translation>
        </message>
        <message>
            <source>'%1' is not an aspect ratio.</source>
            <translation>„%1“ ist kein Seitenverhältnis.</translation>
        </message>
        <message>
            <source>'%1' is not a running time (minutes, h:mm or h:mm:ss).</source>
            <translation>„%1“ ist keine Laufzeit (Minuten, h:mm oder h:mm:ss).</translation>
        </message>
        <message>
            <source>The running time '%1' is longer than the longest that can be stored (9:06:07).</source>
            <translation>Die Laufzeit „%1“ ist länger als die längste speicherbare (9:06:07).</translation>
        </message>
        <message>
            <source>'%1' is neither NTSC nor PAL.</source>
            <translation>„%1“ ist weder NTSC noch PAL.</translation>
        </message>
        <message>
            <source>'%1' is not yes or no.</source>
            <translation>„%1“ ist weder Ja noch Nein.</translation>
        </message>
        <message>
            <source>'%1' is not a disc format (Dual Layer, Dual-Sided or Flipper).</source>
            <translation>„%1“ ist kein Discformat (Zwei Schichten, Zweiseitig oder Wendedisc).</translation>
        </message>
        <message>
            <source>The value holds no JPEG, bitmap or PNG picture.</source>
            <translation>Der Wert enthält kein JPEG-, Bitmap- oder PNG-Bild.</translation>
        </message>
        <message>
            <source>'%1' is not an id.</source>
            <translation>„%1“ ist keine ID.</translation>
        </message>
        <message>
            <source>Bitmap</source>
            <translation>Bitmap</translation>
        </message>
        <message>
            <source>JPEG</source>
            <translation>JPEG</translation>
        </message>
        <message>
            <source>%1 picture, %2 bytes</source>
            <translation>%1-Bild, %2 Bytes</translation>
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
            <source>Dual Layer</source>
            <translation>Zwei Schichten</translation>
        </message>
        <message>
            <source>Dual-Sided</source>
            <translation>Zweiseitig</translation>
        </message>
        <message>
            <source>Flipper</source>
            <translation>Wendedisc</translation>
        </message>
        <message>
            <source>%1 used; %2 left out (a DVD has one genre).</source>
            <translation>%1 übernommen; %2 weggelassen (eine DVD hat ein Genre).</translation>
        </message>
        <message>
            <source>'%1' is not a score of 0 to %2.</source>
            <translation>„%1“ ist keine Wertung von 0 bis %2.</translation>
        </message>
    </context>
    <context>
        <name>ValueFormatsBox</name>
        <message>
            <source>Values</source>
            <translation>Werte</translation>
        </message>
        <message>
            <source>Dates</source>
            <translation>Datumsangaben</translation>
        </message>
        <message>
            <source>Numbers</source>
            <translation>Zahlen</translation>
        </message>
        <message>
            <source>&amp;Dates:</source>
            <translation>&amp;Datumsform:</translation>
        </message>
        <message>
            <source>&amp;Numbers:</source>
            <translation>&amp;Zahlen:</translation>
        </message>
        <message>
            <source>Day, month, year (%1)</source>
            <translation>Tag, Monat, Jahr (%1)</translation>
        </message>
        <message>
            <source>Month, day, year (%1)</source>
            <translation>Monat, Tag, Jahr (%1)</translation>
        </message>
        <message>
            <source>Year, month, day (%1)</source>
            <translation>Jahr, Monat, Tag (%1)</translation>
        </message>
        <message>
            <source>Decimal point (%1)</source>
            <translation>Dezimalpunkt (%1)</translation>
        </message>
        <message>
            <source>Decimal comma (%1)</source>
            <translation>Dezimalkomma (%1)</translation>
        </message>
        <message>
            <source>dates as %1</source>
            <translation>Datumsangaben wie %1</translation>
        </message>
        <message>
            <source>no date that shows its order (the regional one is taken)</source>
            <translation>kein Datum, das seine Reihenfolge zeigt (die der Regionaleinstellungen wird genommen)</translation>
        </message>
        <message>
            <source>numbers as %1</source>
            <translation>Zahlen wie %1</translation>
        </message>
        <message>
            <source>no number that shows its decimal separator (the regional one is taken)</source>
            <translation>keine Zahl, die ihr Dezimaltrennzeichen zeigt (das der Regionaleinstellungen wird genommen)</translation>
        </message>
        <message>
            <source>amounts in %1</source>
            <translation>Beträge in %1</translation>
        </message>
        <message>
            <source>Found in the file: %1.</source>
            <translation>In der Datei gefunden: %1.</translation>
        </message>
    </context>
    <context>
        <name>WishList</name>
        <message>
            <source>Another program has changed this DVD's place on the wish list since it was read.</source>
            <translation>Ein anderes Programm hat den Wunschlisteneintrag dieser DVD geändert, seit er gelesen wurde.</translation>
        </message>
    </context>
    <context>
        <name>WorkbookCheck</name>
        <message>
            <source>the written file is incomplete</source>
            <translation>die geschriebene Datei ist unvollständig</translation>
        </message>
    </context>
    <context>
        <name>WriteRefusals</name>
        <message>
            <source>leave the box again to retry.</source>
            <translation>verlassen Sie das Feld erneut, um es nochmals zu versuchen.</translation>
        </message>
        <message>
            <source>make the change again.</source>
            <translation>nehmen Sie die Änderung erneut vor.</translation>
        </message>
        <message>
            <source>click Add DVD again.</source>
            <translation>klicken Sie erneut auf „DVD hinzufügen“.</translation>
        </message>
        <message>
            <source>load the picture again.</source>
            <translation>laden Sie das Bild erneut.</translation>
        </message>
        <message>
            <source>delete the DVD again.</source>
            <translation>löschen Sie die DVD erneut.</translation>
        </message>
        <message>
            <source>choose the step in the Edit menu again.</source>
            <translation>wählen Sie den Schritt im Menü Bearbeiten erneut.</translation>
        </message>
        <message>
            <source>read the disc again.</source>
            <translation>lesen Sie die Disc erneut.</translation>
        </message>
    </context>
    <context>
        <name>WriteResult</name>
        <message>
            <source>The change could not be saved: the disk is full. Free some space, then %1</source>
            <translation>Die Änderung konnte nicht gespeichert werden: Der Datenträger ist voll. Schaffen Sie Platz, dann %1</translation>
        </message>
        <message>
            <source>The change could not be saved: the collection file or its folder is read-only. Make them writable, then %1</source>
            <translation>Die Änderung konnte nicht gespeichert werden: Die Sammlungsdatei oder ihr Ordner ist schreibgeschützt. Heben Sie den Schreibschutz auf, dann %1</translation>
        </message>
        <message>
            <source>The change could not be saved: another program is using the collection. Close that program or wait a moment, then %1</source>
            <translation>Die Änderung konnte nicht gespeichert werden: Ein anderes Programm verwendet die Sammlung. Schließen Sie es oder warten Sie einen Moment, dann %1</translation>
        </message>
        <message>
            <source>The change could not be saved: the disk reported an error while writing (it may be full or removed). Check the disk, then %1</source>
            <translation>Die Änderung konnte nicht gespeichert werden: Der Datenträger meldete einen Schreibfehler (er ist vielleicht voll oder wurde entfernt). Prüfen Sie den Datenträger, dann %1</translation>
        </message>
        <message>
            <source>The change could not be saved: another program has put another file in the place of the collection file since it was opened (a backup restored, perhaps). The collection is now opened again from that file; make the change again if it is still needed.</source>
            <translation>Die Änderung konnte nicht gespeichert werden: Ein anderes Programm hat seit dem Öffnen eine andere Datei an die Stelle der Sammlungsdatei gesetzt (vielleicht eine wiederhergestellte Sicherung). Die Sammlung wird jetzt aus dieser Datei neu geöffnet; nehmen Sie die Änderung erneut vor, falls sie noch nötig ist.</translation>
        </message>
        <message>
            <source>The change could not be saved: a DVD's title must have 1 to %2 characters. Mend the title, then %1</source>
            <translation>Die Änderung konnte nicht gespeichert werden: Ein DVD-Titel muss 1 bis %2 Zeichen haben. Korrigieren Sie den Titel, dann %1</translation>
        </message>
        <message>
            <source>The change could not be saved: another program has changed this DVD's loan or wish list entry since it was shown. It is shown again as the file holds it; %1</source>
            <translation>Die Änderung konnte nicht gespeichert werden: Ein anderes Programm hat den Verleih oder den Wunschlisteneintrag dieser DVD geändert, seit er angezeigt wurde. Er wird wieder so angezeigt, wie die Datei ihn enthält; %1</translation>
        </message>
    </context>
</TS>
