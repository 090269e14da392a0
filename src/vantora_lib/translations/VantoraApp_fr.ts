<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>InspectorGadget</name>
    <message>
        <source>Hard Sized</source>
        <translation>Taille fixe</translation>
    </message>
    <message>
        <source>Autosized</source>
        <translation>Dimensionné automatiquement</translation>
    </message>
    <message>
        <source>Autocalculate</source>
        <translation>Calcul automatique</translation>
    </message>
    <message>
        <source>Add/Remove Extensible Groups</source>
        <translation>Ajouter ou retirer des groupes extensibles</translation>
    </message>
</context>
<context>
    <name>vantora::MainMenu</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Nouveau</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Ouvrir</translation>
    </message>
    <message>
        <source>&amp;Revert to Saved</source>
        <translation>&amp;Revenir à la version enregistrée</translation>
    </message>
    <message>
        <source>Ctrl+R</source>
        <translation>Ctrl+R</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Enregistrer</translation>
    </message>
    <message>
        <source>Save &amp;As</source>
        <translation>Enregistrer &amp;sous</translation>
    </message>
    <message>
        <source>&amp;Import</source>
        <translation>&amp;Importer</translation>
    </message>
    <message>
        <source>&amp;IDF</source>
        <translation>&amp;IDF</translation>
    </message>
    <message>
        <source>&amp;gbXML</source>
        <translation>&amp;gbXML</translation>
    </message>
    <message>
        <source>&amp;SDD</source>
        <translation>&amp;SDD</translation>
    </message>
    <message>
        <source>I&amp;FC</source>
        <translation>I&amp;FC</translation>
    </message>
    <message>
        <source>&amp;Export</source>
        <translation>E&amp;xporter</translation>
    </message>
    <message>
        <source>&amp;Load Library</source>
        <translation>&amp;Charger une bibliothèque</translation>
    </message>
    <message>
        <source>E&amp;xamples</source>
        <translation>Exe&amp;mples</translation>
    </message>
    <message>
        <source>&amp;Example Model</source>
        <translation>Modèle d'&amp;exemple</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>&amp;Preferences</source>
        <translation>&amp;Préférences</translation>
    </message>
    <message>
        <source>&amp;Units</source>
        <translation>&amp;Unités</translation>
    </message>
    <message>
        <source>Metric (&amp;SI)</source>
        <translation>Métrique (&amp;SI)</translation>
    </message>
    <message>
        <source>English (&amp;I-P)</source>
        <translation>Impérial (&amp;I-P)</translation>
    </message>
    <message>
        <source>&amp;Change My Measures Directory</source>
        <translation>&amp;Changer le dossier Mes mesures</translation>
    </message>
    <message>
        <source>&amp;Change Default Libraries</source>
        <translation>Changer les &amp;bibliothèques par défaut</translation>
    </message>
    <message>
        <source>&amp;Configure External Tools</source>
        <translation>Configurer les &amp;outils externes</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation>&amp;Langue</translation>
    </message>
    <message>
        <source>English</source>
        <translation>Anglais</translation>
    </message>
    <message>
        <source>French</source>
        <translation>Français</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>Espagnol</translation>
    </message>
    <message>
        <source>Farsi</source>
        <translation>Persan</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>Italien</translation>
    </message>
    <message>
        <source>Chinese</source>
        <translation>Chinois</translation>
    </message>
    <message>
        <source>Greek</source>
        <translation>Grec</translation>
    </message>
    <message>
        <source>Polish</source>
        <translation>Polonais</translation>
    </message>
    <message>
        <source>Catalan</source>
        <translation>Catalan</translation>
    </message>
    <message>
        <source>Hindi</source>
        <translation>Hindi</translation>
    </message>
    <message>
        <source>Vietnamese</source>
        <translation>Vietnamien</translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation>Japonais</translation>
    </message>
    <message>
        <source>German</source>
        <translation>Allemand</translation>
    </message>
    <message>
        <source>Hebrew</source>
        <translation>Hébreu</translation>
    </message>
    <message>
        <source>Add a new language</source>
        <translation>Ajouter une nouvelle langue</translation>
    </message>
    <message>
        <source>&amp;Configure Internet Proxy</source>
        <translation>Configurer le &amp;proxy Internet</translation>
    </message>
    <message>
        <source>&amp;Components &amp;&amp; Measures</source>
        <translation>&amp;Composants et mesures</translation>
    </message>
    <message>
        <source>&amp;Apply Measure Now</source>
        <translation>&amp;Appliquer une mesure maintenant</translation>
    </message>
    <message>
        <source>Ctrl+M</source>
        <translation>Ctrl+M</translation>
    </message>
    <message>
        <source>Find &amp;Measures</source>
        <translation>Trouver des &amp;mesures</translation>
    </message>
    <message>
        <source>Find &amp;Components</source>
        <translation>Trouver des &amp;composants</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>Vantora &amp;Help</source>
        <translation>&amp;Aide de Vantora</translation>
    </message>
    <message>
        <source>Check For &amp;Update</source>
        <translation>Rechercher une &amp;mise à jour</translation>
    </message>
    <message>
        <source>Allow Analytics</source>
        <translation>Autoriser les statistiques d'utilisation</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>À &amp;propos</translation>
    </message>
    <message>
        <source>Adding a new language</source>
        <translation>Ajouter une nouvelle langue</translation>
    </message>
</context>
<context>
    <name>vantora::StartupMenu</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Nouveau</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Ouvrir</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importer</translation>
    </message>
    <message>
        <source>IDF</source>
        <translation>IDF</translation>
    </message>
    <message>
        <source>gbXML</source>
        <translation>gbXML</translation>
    </message>
    <message>
        <source>SDD</source>
        <translation>SDD</translation>
    </message>
    <message>
        <source>IFC</source>
        <translation>IFC</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>Vantora &amp;Help</source>
        <translation>&amp;Aide de Vantora</translation>
    </message>
    <message>
        <source>Check For &amp;Update</source>
        <translation>Rechercher une &amp;mise à jour</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>À &amp;propos</translation>
    </message>
</context>
<context>
    <name>vantora::StartupView</name>
    <message>
        <source>Recent Projects</source>
        <translation>Projets récents</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Ouvrir un fichier</translation>
    </message>
    <message>
        <source>Import Idf</source>
        <translation>Importer un IDF</translation>
    </message>
    <message>
        <source>Create New From Template</source>
        <translation>Créer à partir d'un modèle</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Choose</source>
        <translation>Choisir</translation>
    </message>
    <message>
        <source>Empty Building Model</source>
        <translation>Modèle de bâtiment vide</translation>
    </message>
    <message>
        <source>Building Model From Wizard</source>
        <translation>Modèle de bâtiment avec l'assistant</translation>
    </message>
    <message>
        <source>Sorry the wizard option is not available yet.</source>
        <translation>Désolé, l'assistant n'est pas encore disponible.</translation>
    </message>
</context>
<context>
    <name>vantora::VantoraApp</name>
    <message>
        <source>Timeout</source>
        <translation>Délai dépassé</translation>
    </message>
    <message>
        <source>Failed to start the Measure Manager. Would you like to retry?</source>
        <translation>Le gestionnaire de mesures n'a pas pu démarrer. Voulez-vous réessayer ?</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Réessayer</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Measure Manager has crashed</source>
        <translation>Le gestionnaire de mesures s'est arrêté</translation>
    </message>
    <message>
        <source>Measure Manager has crashed, attempting to restart

</source>
        <translation>Le gestionnaire de mesures s'est arrêté, tentative de redémarrage

</translation>
    </message>
    <message>
        <source>Save Changes?</source>
        <translation>Enregistrer les modifications ?</translation>
    </message>
    <message>
        <source>The document has been modified.</source>
        <translation>Le document a été modifié.</translation>
    </message>
    <message>
        <source>Do you want to save your changes?</source>
        <translation>Voulez-vous enregistrer vos modifications ?</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>Revert to Saved</source>
        <translation>Revenir à la version enregistrée</translation>
    </message>
    <message>
        <source>Are you sure you want to revert to the last saved version?</source>
        <translation>Voulez-vous vraiment revenir à la dernière version enregistrée ?</translation>
    </message>
    <message>
        <source>This model has never been saved.
Do you want to create a new model?</source>
        <translation>Ce modèle n'a jamais été enregistré.
Voulez-vous créer un nouveau modèle ?</translation>
    </message>
    <message>
        <source>Failed to load model</source>
        <translation>Échec du chargement du modèle</translation>
    </message>
    <message>
        <source>Restart required</source>
        <translation>Redémarrage nécessaire</translation>
    </message>
    <message>
        <source>A restart of the Vantora Application is required for language changes to be fully functionnal.
Would you like to restart now?</source>
        <translation>Un redémarrage de l'application Vantora est nécessaire pour que le changement de langue prenne pleinement effet.
Voulez-vous redémarrer maintenant ?</translation>
    </message>
    <message>
        <source>Settings file not writable</source>
        <translation>Fichier de paramètres non modifiable</translation>
    </message>
    <message>
        <source>Currently using the most recent version</source>
        <translation>Vous utilisez la version la plus récente</translation>
    </message>
    <message>
        <source>A new version is available at </source>
        <translation>Une nouvelle version est disponible à l'adresse </translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>Recherche de mises à jour</translation>
    </message>
</context>
</TS>
