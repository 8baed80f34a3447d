<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="en">
<context>
    <name>uplinkra::UploadWindow</name>
    <message>
        <source>Sending %1...</source>
        <translation>Envoi de %1...</translation>
    </message>
    <message>
        <source>The folder on the server already holds a home page. Replace it? Its counts and comments start anew.</source>
        <translation>Le dossier du serveur contient déjà une page d&apos;accueil. La remplacer ? Ses compteurs et commentaires repartent de zéro.</translation>
    </message>
    <message>
        <source>Passive mode (PASV)</source>
        <translation>Mode passif (PASV)</translation>
    </message>
    <message>
        <source>Upload to Web Server</source>
        <translation>Envoi vers le serveur Web</translation>
    </message>
    <message>
        <source>New account</source>
        <translation>Nouveau compte</translation>
    </message>
    <message>
        <source>Account:</source>
        <translation>Compte :</translation>
    </message>
    <message>
        <source>FTP server:</source>
        <translation>Serveur FTP :</translation>
    </message>
    <message>
        <source>User name:</source>
        <translation>Nom d&apos;utilisateur :</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Mot de passe :</translation>
    </message>
    <message>
        <source>Album folder:</source>
        <translation>Dossier de l&apos;album :</translation>
    </message>
    <message>
        <source>Album address (URL):</source>
        <translation>Adresse de l&apos;album (URL) :</translation>
    </message>
    <message>
        <source>Script folder:</source>
        <translation>Dossier des scripts :</translation>
    </message>
    <message>
        <source>Script address (URL):</source>
        <translation>Adresse des scripts (URL) :</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>Envoyer</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Enter the FTP server.</source>
        <translation>Saisissez le serveur FTP.</translation>
    </message>
    <message>
        <source>Enter the user name.</source>
        <translation>Saisissez le nom d&apos;utilisateur.</translation>
    </message>
    <message>
        <source>Enter the password.</source>
        <translation>Saisissez le mot de passe.</translation>
    </message>
    <message>
        <source>Enter the album folder on the server.</source>
        <translation>Saisissez le dossier de l&apos;album sur le serveur.</translation>
    </message>
    <message>
        <source>Enter the address of the album folder.</source>
        <translation>Saisissez l&apos;adresse du dossier de l&apos;album.</translation>
    </message>
    <message>
        <source>Enter the script folder on the server.</source>
        <translation>Saisissez le dossier des scripts sur le serveur.</translation>
    </message>
    <message>
        <source>Enter the address of the script folder.</source>
        <translation>Saisissez l&apos;adresse du dossier des scripts.</translation>
    </message>
    <message>
        <source>The account could not be saved.</source>
        <translation>Le compte n&apos;a pas pu être enregistré.</translation>
    </message>
    <message>
        <source>No keyring is available: the password is not kept and will be asked again.</source>
        <translation>Aucun trousseau disponible : le mot de passe n&apos;est pas conservé et sera redemandé.</translation>
    </message>
    <message>
        <source>The upload was cancelled.</source>
        <translation>L&apos;envoi a été annulé.</translation>
    </message>
    <message>
        <source>The server refused the user name or the password.</source>
        <translation>Le serveur a refusé le nom d&apos;utilisateur ou le mot de passe.</translation>
    </message>
    <message>
        <source>Could not connect to the server, or the connection broke off.
%1</source>
        <translation>Connexion au serveur impossible, ou la connexion a été interrompue.
%1</translation>
    </message>
    <message>
        <source>Could not read a file of the home page.
%1</source>
        <translation>Un fichier de la page d&apos;accueil n&apos;a pas pu être lu.
%1</translation>
    </message>
    <message>
        <source>The server did not accept a file. It may be full, or the folder may not be writable.
%1</source>
        <translation>Le serveur n&apos;a pas accepté un fichier. Il est peut-être plein, ou le dossier n&apos;est pas accessible en écriture.
%1</translation>
    </message>
    <message>
        <source>This name cannot be sent to the server:
%1</source>
        <translation>Ce nom ne peut pas être envoyé au serveur :
%1</translation>
    </message>
    <message>
        <source>The home page was not uploaded completely.</source>
        <translation>La page d&apos;accueil n&apos;a pas été entièrement envoyée.</translation>
    </message>
    <message>
        <source>Cancelling...</source>
        <translation>Annulation...</translation>
    </message>
    <message>
        <source>The certificate of the server has changed since you trusted it, and it cannot be verified: %1</source>
        <translation>Le certificat du serveur a changé depuis que vous lui avez fait confiance, et il ne peut pas être vérifié : %1</translation>
    </message>
    <message>
        <source>The certificate of the server cannot be verified: %1</source>
        <translation>Le certificat du serveur ne peut pas être vérifié : %1</translation>
    </message>
    <message>
        <source>Subject: %1</source>
        <translation>Sujet : %1</translation>
    </message>
    <message>
        <source>Issuer: %1</source>
        <translation>Émetteur : %1</translation>
    </message>
    <message>
        <source>SHA-256 fingerprint:
%1</source>
        <translation>Empreinte SHA-256 :
%1</translation>
    </message>
    <message>
        <source>Someone may be posing as the server. Trust this certificate for this account only if its fingerprint is the one that your provider gives.</source>
        <translation>Quelqu&apos;un se fait peut-être passer pour le serveur. Ne faites confiance à ce certificat pour ce compte que si son empreinte est celle que donne votre fournisseur.</translation>
    </message>
    <message>
        <source>Trust</source>
        <translation>Faire confiance</translation>
    </message>
    <message>
        <source>The server does not offer encryption: your password and the files would travel unencrypted, and others on the way could read them.

Upload without encryption to this server for this account from now on?</source>
        <translation>Le serveur ne propose pas de chiffrement : votre mot de passe et les fichiers circuleraient en clair, et d&apos;autres pourraient les lire en chemin.

Envoyer désormais sans chiffrement vers ce serveur pour ce compte ?</translation>
    </message>
    <message>
        <source>Upload unencrypted</source>
        <translation>Envoyer sans chiffrement</translation>
    </message>
    <message>
        <source>The home page is online at:
%1</source>
        <translation>La page d&apos;accueil est en ligne à l&apos;adresse :
%1</translation>
    </message>
    <message>
        <source>The certificate of the server was not trusted. Nothing was sent.</source>
        <translation>Le certificat du serveur n&apos;a pas été accepté. Rien n&apos;a été envoyé.</translation>
    </message>
    <message>
        <source>The server does not offer encryption, and the upload without it was not allowed. Nothing was sent.</source>
        <translation>Le serveur ne propose pas de chiffrement, et l&apos;envoi sans chiffrement n&apos;a pas été autorisé. Rien n&apos;a été envoyé.</translation>
    </message>
    <message>
        <source>it is signed by the server itself, not by a known authority.</source>
        <translation>il est signé par le serveur lui-même, et non par une autorité connue.</translation>
    </message>
    <message>
        <source>its issuer is not known.</source>
        <translation>son émetteur n&apos;est pas connu.</translation>
    </message>
    <message>
        <source>it has expired.</source>
        <translation>il a expiré.</translation>
    </message>
    <message>
        <source>it is not valid yet.</source>
        <translation>il n&apos;est pas encore valide.</translation>
    </message>
    <message>
        <source>it is made out for another server.</source>
        <translation>il est établi pour un autre serveur.</translation>
    </message>
</context>
</TS>
