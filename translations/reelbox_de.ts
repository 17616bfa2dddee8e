<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>AccessDatabase</name>
    <message>
        <source>The Access database &apos;%1&apos; cannot be read: it is encrypted, protected by a password or damaged.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AccessFileCheck</name>
    <message>
        <source>The file &apos;%1&apos; does not exist.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file &apos;%1&apos; cannot be read: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file &apos;%1&apos; is empty.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file &apos;%1&apos; is not an Access database.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Access database &apos;%1&apos; is cut short (damaged or not copied whole).</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AccessTableReader</name>
    <message>
        <source>The Access database &apos;%1&apos; has no table &apos;%2&apos;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The value of column &apos;%1&apos; in row %2 of the table &apos;%3&apos; is too long to read (more than %4 KB).</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Backup</name>
    <message>
        <source>Could not remove the old backups %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not back up the collection. %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The copy is incomplete.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not create the folder &apos;%1&apos;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The collection could not be checked: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The collection is damaged:
%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The collection kept changing while it was being copied.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The collection stayed locked by another program.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not create &apos;%1&apos;: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not write &apos;%1&apos;: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not read &apos;%1&apos;: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not name &apos;%1&apos;: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not rename &apos;%1&apos;: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The backup was not restored. %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not read the collection.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not remove the old journal.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&apos;%1&apos; is damaged or unreadable.
%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The collection is in use by another program (%1).</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BackupCommands</name>
    <message>
        <source>&amp;Back Up Now</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Restore from Backup...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Backing up the collection...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Backing up the collection: page %1 of %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The collection was backed up to
%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Back Up Now</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restore from Backup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The backup was restored.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The backup was restored. The collection as it was is kept as the backup
%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The collection has no backups yet.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restore the backup taken %1? The collection as it is now is kept as a backup.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Damaged Collection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>None of its backups passes the check.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The newest backup that passes the check was taken %1. The damaged file is kept as a backup.

Restore it?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ChosenPicture</name>
    <message>
        <source>The picture &quot;%1&quot; was not stored: %2.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CollectionCommands</name>
    <message>
        <source>Reelbox collections (*.mdb);;All files (*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Collection file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New &amp;Collection...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Open Collection...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Collection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New Collection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New Collection.mdb</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CollectionLocation</name>
    <message>
        <source>Could not find a data folder for your collection.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ColumnMappingEditor</name>
    <message>
        <source>(skip)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Command</name>
    <message>
        <source>Item cannot be found in the collection corresponding to the requested name or ordinal.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The connection cannot be used to perform this operation. It is either closed or invalid in this context.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Only one collection file can be opened.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Try &quot;reelbox --help&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reelbox, a catalogue of your DVD collection.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shows this help and ends.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shows the version and ends.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The collection file to open instead of your own.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Connection</name>
    <message>
        <source>Could not find file &apos;%1&apos;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The database file &apos;%1&apos; is read-only. Reelbox needs to write every change to it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not open the database &apos;%1&apos;: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The database is not open.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CoverFile</name>
    <message>
        <source>it is not a picture that can be read</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the picture cannot be converted to JPEG</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The picture &apos;%1&apos; cannot be used as a cover: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the picture is cut short</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the picture cannot be read</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CsvReader</name>
    <message>
        <source>The file &apos;%1&apos; is empty.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file &apos;%1&apos; holds binary data (NUL characters), not text.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Column %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Line %1 of the file &apos;%2&apos; has %3 fields, more than the %4 columns of the first line.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The field starting on line %1 of the file &apos;%2&apos; is larger than 10 MB.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The quoted field starting on line %1 of the file &apos;%2&apos; has no closing quote.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CutTexts</name>
    <message>
        <source>The spreadsheet was written, but a cell holds at most %1 characters. Texts cut to fit: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; (%2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>... and %1 more.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DVDListPrinter</name>
    <message>
        <source>DVD List</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DecodedFile</name>
    <message>
        <source>The file &apos;%1&apos; does not exist.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file &apos;%1&apos; cannot be read: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file &apos;%1&apos; is empty.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The encoding &apos;%1&apos; asked for &apos;%2&apos; is not known.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file &apos;%1&apos; is not text in the encoding %2.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DiscTree</name>
    <message>
        <source>DVD Collection</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ImportCommand</name>
    <message>
        <source>&amp;Import...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Catalogues (*.csv *.tsv *.txt *.mdb *.accdb);;CSV and Text Files (*.csv *.tsv *.txt);;Access Databases (*.mdb *.accdb)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Importing...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rows done: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nothing was imported: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The import was cancelled; nothing was imported.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ImportMappingDialog</name>
    <message>
        <source>Import %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Columns</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preview</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Problem</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Import</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Each column fills the DVD field chosen for it:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Encoding</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Separator</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comma</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Semicolon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tab</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;First line holds column names</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>First line holds column names</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Encoding:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Separator:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Table</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Table</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (rows: %2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Add names missing from the lists (genres, regions...)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add names missing from the lists</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>S&amp;kip DVDs already in the collection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Skip DVDs already in the collection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add DVDs already in the collection a&amp;gain</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add DVDs already in the collection again</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ImportReport</name>
    <message>
        <source>1 DVD imported.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 DVDs imported.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Imported from: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 row skipped.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 rows skipped.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Line %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ImportReportDialog</name>
    <message>
        <source>Import Report</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Report</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Save Report...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Report</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import Report.txt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text Files (*.txt)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The report could not be saved as &quot;%1&quot;: %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ImportWriter</name>
    <message>
        <source>A DVD titled &apos;%1&apos; is already in the collection.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Line %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A DVD needs a title.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PictureFileCheck</name>
    <message>
        <source>the file does not exist</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is not a file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the file cannot be read (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the file is too large for a cover (more than %1 MB)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is not a JPEG or bitmap picture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the picture in it cannot be read (the file is cut short)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the picture in it cannot be read</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the picture in it cannot be read (%1)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Recordset</name>
    <message>
        <source>Could not read the picture file &apos;%1&apos;: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Either BOF or EOF is True, or the current record has been deleted. Requested operation requires a current record.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Operation is not allowed when the object is closed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Item cannot be found in the collection corresponding to the requested name or ordinal.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current Recordset does not support updating.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Insufficient key column information for updating or refreshing.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The DVD could not be deleted: another program has changed or deleted it since it was read. Row cannot be located for deletion.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RestoreDialog</name>
    <message>
        <source>unreadable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restore from Backup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Backups of the collection, newest first:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Backups</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Taken</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DVDs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Restore</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restore</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Schema</name>
    <message>
        <source>&apos;%1&apos; already exists.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not create &apos;%1&apos;: %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SchemaUpgrade</name>
    <message>
        <source>This collection was made by a newer version of Reelbox (schema %1; this version reads up to %2).</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SpreadsheetExport</name>
    <message>
        <source>The spreadsheet could not be started.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SpreadsheetExporter</name>
    <message>
        <source>Excel Workbook (*.xlsx)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DVD Collection.xlsx</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SuppliedCollectionCopy</name>
    <message>
        <source>Could not create the folder %1 for your collection.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not read the supplied collection %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not create your collection %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TreeTextExporter</name>
    <message>
        <source>Text Only (*.txt)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ValueConversion</name>
    <message>
        <source>A DVD needs a title.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The title is longer than %1 characters.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The id %1 is not in the table %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not in the list %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a review of 0 to 5 stars.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a date or a year.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not an amount of money.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not an aspect ratio.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a running time (minutes, h:mm or h:mm:ss).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The running time &apos;%1&apos; is longer than the longest that can be stored (9:06:07).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&apos;%1&apos; is neither NTSC nor PAL.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not yes or no.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a disc format (Dual Layer, Dual-Sided or Flipper).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The value holds no JPEG, bitmap or PNG picture.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not an id.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bitmap</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>JPEG</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 picture, %2 bytes</source>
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
        <source>Dual Layer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dual-Sided</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flipper</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>clsDVD</name>
    <message>
        <source>Front Cover</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Back Cover</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error: Your database seems to be corrupted, a record could not be found for ID: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error: Your database seems to be corrupted, a record was found for ID: -1 </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error: Your database seems to be corrupted, no records found for clsDVD.setLatestDVD</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>frmAbout</name>
    <message>
        <source>Reelbox is a database for your DVD collection. It is easy to use, shows no advertisements and is free for anyone to use. Ideas and reports are welcome: please write to its author.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Written by the Reelbox developers.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warning: You can only use this program if you agree not to hold me (or anyone I know or anyone they know) responsible if it crashes your computer (or affects it in some other way), steals your dog, shaves your cat, or takes all of your blue smarties.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Thanks to everyone who tried the early versions of Reelbox and sent in their ideas and reports.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>System Information Is Unavailable At This Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;System Info...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Collection: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Version %1.%2.%3</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>frmMain</name>
    <message>
        <source>Pictures (*.jpg *.jpeg *.bmp *.png *.gif *.tif *.tiff *.webp);;JPEG (*.jpg, *.jpeg) (*.jpg *.jpeg);;Bitmap Files (*.bmp) (*.bmp);;PNG (*.png);;GIF (*.gif);;TIFF (*.tif, *.tiff) (*.tif *.tiff);;WebP (*.webp)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save As</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export to Excel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot add, DVD Title must have less than 150 characters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you want to add this DVD?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Confirm Add DVD</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you want to delete this DVD?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deletion Warning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DVD Title must have 1 or more characters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot update, DVD Title must have more than 1 character and less than 150 characters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cost must be a number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date purchased must be a date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Movie year must be a year</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DVD release must be a year</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ratio must be a number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Audio / Video</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Video Formats</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Widescreen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Full Frame</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pan &amp; Scan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>16 x 9 Enhanced</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ratio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Subtitles</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>English</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>French</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>German</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Portugese</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chinese</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Other</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Subtitles: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Audio Formats</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stereo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dolby Surround</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dolby Pro-Logic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dolby Digital 5.1 (AC-3)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dolby Digital Surround EX</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sony SDDS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Audio: Other</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Features</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disc Extras</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scene Access</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Animated Menus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;Making Of&quot; Documentary</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Commentary</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deleted Scenes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Theatrical Trailer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Star Bios</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DVD-ROM Content</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disc Format</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dual Layer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dual-Sided</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flipper</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DVD Covers and Summary</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cover picture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Front/Back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Load Picture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DVD Summary</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Star %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>General</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Title</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add DVD</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click to add this DVD</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Genre</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User Review</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Movie Year</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DVD Release</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Region</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rating</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Case Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current Location</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Location Purchased</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date Purchased</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cost</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Studio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Director</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Running Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Should be of the form hh:mm:ss, anything else will be rejected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sort: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sort</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>None</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click to view an unsorted DVD list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click to see a list sorted by genre</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click to view a list sorted by region</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click to see a list by rating</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New DVD</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete DVD</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pages</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click to see the general properties of this DVD</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DVD Cover and Summary</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click to see an image of the cover of this DVD or to store a summary with this DVD</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click to see the Audio and Video properties of this DVD</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click to see the features of this DVD and see the disc type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;New DVD</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Export to Excel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export to &amp;File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print DVD List</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reelbox - Your Handy Film Shelf</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Running time must be of form hh, hh:mm, or hh:mm:ss, and total seconds must be less than 65000 seconds 
which is 18 hours.  Show me a DVD with a running time more than this and I&apos;ll make this field a long.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Congratulations you broke #discCode#parseTime with error: 6 Overflow
Send me a tutorial on writing recursive functions and I&apos;ll make a more robust parser</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
