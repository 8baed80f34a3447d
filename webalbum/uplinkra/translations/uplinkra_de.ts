<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="en">
<context>
    <name>uplinkra::UploadWindow</name>
    <message>
        <source>Sending %1...</source>
        <translation>%1 wird gesendet...</translation>
    </message>
    <message>
        <source>The folder on the server already holds a home page. Replace it? Its counts and comments start anew.</source>
        <translation>Der Ordner auf dem Server enthält bereits eine Homepage. Ersetzen? Zähler und Kommentare beginnen dann neu.</translation>
    </message>
    <message>
        <source>Passive mode (PASV)</source>
        <translation>Passiver Modus (PASV)</translation>
    </message>
    <message>
        <source>Upload to Web Server</source>
        <translation>Auf den Webserver hochladen</translation>
    </message>
    <message>
        <source>New account</source>
        <translation>Neues Konto</translation>
    </message>
    <message>
        <source>Account:</source>
        <translation>Konto:</translation>
    </message>
    <message>
        <source>FTP server:</source>
        <translation>FTP-Server:</translation>
    </message>
    <message>
        <source>User name:</source>
        <translation>Benutzername:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Kennwort:</translation>
    </message>
    <message>
        <source>Album folder:</source>
        <translation>Albumordner:</translation>
    </message>
    <message>
        <source>Album address (URL):</source>
        <translation>Adresse des Albums (URL):</translation>
    </message>
    <message>
        <source>Script folder:</source>
        <translation>Skriptordner:</translation>
    </message>
    <message>
        <source>Script address (URL):</source>
        <translation>Adresse der Skripte (URL):</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>Hochladen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Enter the FTP server.</source>
        <translation>Geben Sie den FTP-Server ein.</translation>
    </message>
    <message>
        <source>Enter the user name.</source>
        <translation>Geben Sie den Benutzernamen ein.</translation>
    </message>
    <message>
        <source>Enter the password.</source>
        <translation>Geben Sie das Kennwort ein.</translation>
    </message>
    <message>
        <source>Enter the album folder on the server.</source>
        <translation>Geben Sie den Albumordner auf dem Server ein.</translation>
    </message>
    <message>
        <source>Enter the address of the album folder.</source>
        <translation>Geben Sie die Adresse des Albumordners ein.</translation>
    </message>
    <message>
        <source>Enter the script folder on the server.</source>
        <translation>Geben Sie den Skriptordner auf dem Server ein.</translation>
    </message>
    <message>
        <source>Enter the address of the script folder.</source>
        <translation>Geben Sie die Adresse des Skriptordners ein.</translation>
    </message>
    <message>
        <source>The account could not be saved.</source>
        <translation>Das Konto konnte nicht gespeichert werden.</translation>
    </message>
    <message>
        <source>No keyring is available: the password is not kept and will be asked again.</source>
        <translation>Kein Schlüsselbund verfügbar: Das Kennwort wird nicht gespeichert und erneut abgefragt.</translation>
    </message>
    <message>
        <source>The upload was cancelled.</source>
        <translation>Das Hochladen wurde abgebrochen.</translation>
    </message>
    <message>
        <source>The server refused the user name or the password.</source>
        <translation>Der Server hat den Benutzernamen oder das Kennwort abgelehnt.</translation>
    </message>
    <message>
        <source>Could not connect to the server, or the connection broke off.
%1</source>
        <translation>Keine Verbindung zum Server, oder die Verbindung ist abgebrochen.
%1</translation>
    </message>
    <message>
        <source>Could not read a file of the home page.
%1</source>
        <translation>Eine Datei der Homepage konnte nicht gelesen werden.
%1</translation>
    </message>
    <message>
        <source>The server did not accept a file. It may be full, or the folder may not be writable.
%1</source>
        <translation>Der Server hat eine Datei nicht angenommen. Er ist vielleicht voll, oder der Ordner ist nicht beschreibbar.
%1</translation>
    </message>
    <message>
        <source>This name cannot be sent to the server:
%1</source>
        <translation>Dieser Name kann nicht an den Server gesendet werden:
%1</translation>
    </message>
    <message>
        <source>The home page was not uploaded completely.</source>
        <translation>Die Homepage wurde nicht vollständig hochgeladen.</translation>
    </message>
    <message>
        <source>Cancelling...</source>
        <translation>Wird abgebrochen...</translation>
    </message>
</context>
</TS>
