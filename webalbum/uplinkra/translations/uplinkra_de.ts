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
    <message>
        <source>The certificate of the server has changed since you trusted it, and it cannot be verified: %1</source>
        <translation>Das Zertifikat des Servers hat sich geändert, seit Sie ihm vertraut haben, und lässt sich nicht prüfen: %1</translation>
    </message>
    <message>
        <source>The certificate of the server cannot be verified: %1</source>
        <translation>Das Zertifikat des Servers lässt sich nicht prüfen: %1</translation>
    </message>
    <message>
        <source>Subject: %1</source>
        <translation>Inhaber: %1</translation>
    </message>
    <message>
        <source>Issuer: %1</source>
        <translation>Aussteller: %1</translation>
    </message>
    <message>
        <source>SHA-256 fingerprint:
%1</source>
        <translation>SHA-256-Fingerabdruck:
%1</translation>
    </message>
    <message>
        <source>Someone may be posing as the server. Trust this certificate for this account only if its fingerprint is the one that your provider gives.</source>
        <translation>Jemand könnte sich als der Server ausgeben. Vertrauen Sie diesem Zertifikat für dieses Konto nur, wenn sein Fingerabdruck der ist, den Ihr Anbieter nennt.</translation>
    </message>
    <message>
        <source>Trust</source>
        <translation>Vertrauen</translation>
    </message>
    <message>
        <source>The server does not offer encryption: your password and the files would travel unencrypted, and others on the way could read them.

Upload without encryption to this server for this account from now on?</source>
        <translation>Der Server bietet keine Verschlüsselung: Ihr Kennwort und die Dateien würden unverschlüsselt übertragen, und andere auf dem Weg könnten sie lesen.

Für dieses Konto künftig ohne Verschlüsselung zu diesem Server hochladen?</translation>
    </message>
    <message>
        <source>Upload unencrypted</source>
        <translation>Unverschlüsselt hochladen</translation>
    </message>
    <message>
        <source>The home page is online at:
%1</source>
        <translation>Die Homepage ist online unter:
%1</translation>
    </message>
    <message>
        <source>The certificate of the server was not trusted. Nothing was sent.</source>
        <translation>Dem Zertifikat des Servers wurde nicht vertraut. Es wurde nichts gesendet.</translation>
    </message>
    <message>
        <source>The server does not offer encryption, and the upload without it was not allowed. Nothing was sent.</source>
        <translation>Der Server bietet keine Verschlüsselung, und das Hochladen ohne sie wurde nicht erlaubt. Es wurde nichts gesendet.</translation>
    </message>
    <message>
        <source>it is signed by the server itself, not by a known authority.</source>
        <translation>es ist vom Server selbst signiert, nicht von einer bekannten Stelle.</translation>
    </message>
    <message>
        <source>its issuer is not known.</source>
        <translation>sein Aussteller ist nicht bekannt.</translation>
    </message>
    <message>
        <source>it has expired.</source>
        <translation>es ist abgelaufen.</translation>
    </message>
    <message>
        <source>it is not valid yet.</source>
        <translation>es ist noch nicht gültig.</translation>
    </message>
    <message>
        <source>it is made out for another server.</source>
        <translation>es ist für einen anderen Server ausgestellt.</translation>
    </message>
</context>
</TS>
